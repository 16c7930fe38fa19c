# Texts made, filled, tagged, marked, configured and destroyed many times
# leave the process's memory flat; under valgrind (when it is installed)
# a few dozen leak nothing of the text, also when the command goes before
# the window and when configurations fail part-way after a font was
# replaced, and nothing touches freed memory, not even the blinking
# cursor of a text destroyed while it had the focus.  (Failing calls stay out of
# the flat loop: the interpreter keeps a line of error information for
# each.)
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;
use ZelTest;
use ZelTestSupport qw(have_valgrind perl_under_valgrind lost_blocks growth_kb);

# One life of a text: everything it can own.
my $cycle = <<'PERL';
my $small = '-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*';
my $large = '-*-Courier-Medium-R-Normal--*-120-*-*-*-*-*-*';
sub life {
    my ($mw, $i, $failing) = @_;
    my $t = $mw->Text(-tabs => [qw(1c 2c right)], -font => $i % 2 ? $small : $large,
                      -yscrollcommand => sub { $i });
    $t->insert('end', "line $_ of the text\n", ['a', "t$_"]) for 1 .. 20;
    $t->tag('configure', 'a', -font => $large, -tabs => '3c', -foreground => 'red',
            -relief => 'raised', -data => [$i]);
    $t->tag('add', 'sel', '2.0', '5.3');
    $t->mark('set', "m$_", "$_.2") for 1 .. 5;
    $t->mark('unset', 'm3');
    $t->tag('delete', 't4');
    $t->delete('3.0', '4.0');
    $t->focus('-force');
    return $t unless $failing;
    eval { $t->configure(-font => $small, -selectbackground => 'blue', -bogus => 1) };
    eval { $t->tag('configure', 'a', -font => $small, -wrap => 'bogus') };
    eval { $t->tag('configure', 'sel', -background => 'green', -foreground => 'white',
                   -borderwidth => 2, -wrap => 'bogus') };
    eval { $t->configure(-tabs => ['1c', 'sideways']) };
    return $t;
}
sub cycle {
    my ($mw, $n, $failing) = @_;
    for my $i (1 .. $n) {
        my $t = life($mw, $i, $failing);
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        if ($i % 3) {
            $t->destroy;
        } else {
            ZelTest::delete_command($t);
        }
        next unless $failing;
        eval { Zel::text($mw, '.failed', -selectbackground => 'red', -font => $small,
                         -tabs => '1c', -wrap => 'banana') };
        eval { Zel::text($mw, '.failed', -selectbackground => 'red', -bogus => 1) };
    }
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

subtest 'a thousand texts' => sub {
    my $mw = Zel::MainWindow->new;
    my $grown = growth_kb(sub { cycle($mw, @_) }, 300, 1000);
    plan skip_all => 'no /proc/self/statm' unless defined $grown;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my ($status, $out, undef, $report) =
        perl_under_valgrind("use strict; use warnings; use Zel; use Zel::Text; use ZelTest;\n"
                            . $cycle . <<'PERL');
my $mw = Zel::MainWindow->new;
cycle($mw, 60, 1);
my $kept = life($mw, 1, 1);
1 while Zel::DoOneEvent(Zel::DONT_WAIT());

# Past the cursor's first blink: no timer of a destroyed text is left.
my $waited;
Zel::after(700, sub { $waited = 1 });
Zel::DoOneEvent(0) until $waited;
$mw->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print "done\n";
PERL
    is($status, 0, 'the program ends well, without memory errors');
    is($out, "done\n", 'and runs to its end');
    is(lost_blocks($report, qr/ZelText|ZelBTree|Zel__Text|Text\.so/), '', 'nothing of the text is lost');
    unlike($report, qr/Invalid (read|write|free)/, 'no freed memory is touched');
};

done_testing;
