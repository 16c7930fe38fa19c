# The redisplay and the memory: a scroll command that destroys its text
# while the text is being drawn, configurations that fail after replacing
# the font and an exposure after them, and many shown, scrolled and
# destroyed texts; under valgrind (when it is installed) nothing touches
# freed memory and nothing of the text is lost, and outside it the memory
# stays flat.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;
use ZelTest;
use ZelTestSupport qw(have_valgrind perl_under_valgrind lost_blocks growth_kb);

my $code = <<'PERL';
my $small = '-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*';
my $large = '-*-Courier-Medium-R-Normal--*-120-*-*-*-*-*-*';
sub settle { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

# A shown text with what its display keeps: styles of several tags,
# frames, tabs, a wrapped and a scrolled view.
sub shown {
    my ($mw, $i) = @_;
    my $t = $mw->Text(-font => $small, -width => 30, -height => 8, -wrap => 'word',
                      -tabs => [qw(1c 3c right)], -yscrollcommand => sub { $i },
                      -xscrollcommand => sub { $i });
    $t->pack;
    $t->tag('configure', 'box', -background => 'gray70', -relief => 'raised', -borderwidth => 2);
    $t->tag('configure', 'big', -font => $large, -offset => 2, -underline => 1);
    $t->tag('configure', 'c', -justify => 'center', -lmargin1 => 8, -spacing1 => 2);
    $t->insert('end', "line $_\tof\tsome text that wraps in the window\n",
               [$_ % 2 ? 'box' : 'big', $_ % 3 ? () : 'c']) for 1 .. 40;
    $t->mark('set', 'insert', '3.4');
    $t->focus;
    settle();
    $t->yview('scroll', 3, 'units');
    $t->see('30.0');
    $t->xview('moveto', 0.5);
    $t->tag('add', 'sel', '31.0', '33.5');
    $t->insert('31.2', 'typed');
    $t->delete('32.0', '34.0');
    settle();
    return $t;
}

# Scroll commands that destroy their text from inside the redisplay.
sub destroyed_while_drawing {
    my ($mw) = @_;
    for my $option ('-yscrollcommand', '-xscrollcommand') {
        my $t = $mw->Text(-font => $small, -wrap => 'none');
        $t->pack;
        $t->insert('end', join "\n", map { "line $_" } 1 .. 50);
        settle();
        my $path = $t->PathName;
        $t->configure($option => sub { $t->destroy if $mw->Widget($path) });
        $t->yview(10);
        settle();
    }
}

# Failing configurations after the font was replaced, then an exposure.
sub failed_configurations {
    my ($mw) = @_;
    my $t = $mw->Text(-font => $small);
    $t->pack;
    $t->insert('end', "some text\n", ['a'], "more\n");
    settle();
    eval { $t->configure(-font => $large, -bogus => 1) };
    eval { $t->tag('configure', 'a', -font => $small, -foreground => 'red', -wrap => 'bogus') };
    eval { $t->tag('configure', 'a', -font => $large, -offset => 'far') };
    $t->UnmapWindow;
    $t->MapWindow;
    settle();
    return $t;
}
PERL
eval $code;
die $@ if $@;

subtest 'the redisplay of a destroyed text stops' => sub {
    my $mw = Zel::MainWindow->new;
    destroyed_while_drawing($mw);
    is($mw->Widget('.text'), undef, 'the first text is gone');
    is($mw->Widget('.text1'), undef, 'and the second');
    my $t = shown($mw, 1);
    is(($t->dlineinfo('@0,0'))[0], 5, 'another text works');
    $mw->destroy;
};

subtest 'a failed configuration draws with the current font' => sub {
    my $mw = Zel::MainWindow->new;
    my $t = failed_configurations($mw);
    my $font = ZelTest::load_font('-*-Courier-Medium-R-Normal--*-120-*-*-*-*-*-*');
    my $info = ZelTest::font_info($font);
    ZelTest::free_font($font);
    is(($t->dlineinfo('2.0'))[3], $info->{ascent} + $info->{descent},
       'the widget\'s new font, though -bogus failed');
    is(($t->dlineinfo('1.0'))[3], $info->{ascent} + $info->{descent},
       'and the tag\'s, whose -offset failed after it');
    $mw->destroy;
};

subtest 'many shown texts' => sub {
    my $mw = Zel::MainWindow->new;
    my $grown = growth_kb(sub { shown($mw, $_)->destroy for 1 .. $_[0] }, 30, 100);
    plan skip_all => 'no /proc/self/statm' unless defined $grown;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my ($status, $out, undef, $report) =
        perl_under_valgrind("use strict; use warnings; use Zel; use Zel::Text; use ZelTest;\n"
                            . $code . <<'PERL');
my $mw = Zel::MainWindow->new;
shown($mw, $_)->destroy for 1 .. 3;
destroyed_while_drawing($mw);
failed_configurations($mw)->destroy;
my $kept = shown($mw, 4);
$mw->destroy;
settle();
print "done\n";
PERL
    is($status, 0, 'the program ends well, without memory errors');
    is($out, "done\n", 'and runs to its end');
    is(lost_blocks($report, qr/ZelText|ZelBTree|Zel__Text|Text\.so/), '', 'nothing of the text is lost');
    unlike($report, qr/Invalid (read|write|free)/, 'no freed memory is touched');
};

done_testing;
