# The button family from Perl: the classes and the messages of creation,
# the options each kind has and their defaults, and the size each asks
# for, read back through ReqWidth and ReqHeight: text in widths of "0"
# and lines, the pads and insets, a button's two extra pixels (none in
# strict Motif mode), bitmaps and images, and the indicator's room.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Photo;
use ZelTest;
use ZelTestSupport qw(run_perl);

my $mw = Zel::MainWindow->new;
my $fontName = '-Adobe-Helvetica-Bold-R-Normal--*-100-*-*-*-*-*-*';
my $font = ZelTest::load_font($fontName);
my $info = ZelTest::font_info($font);
my $line = $info->{ascent} + $info->{descent};
my $zero = ZelTest::text_width($font, '0');
sub width_of { ZelTest::text_width($font, $_[0]) }
sub size { [$_[0]->ReqWidth, $_[0]->ReqHeight] }

my %make = (Label => sub { $mw->Label(@_) }, Button => sub { $mw->Button(@_) },
            Checkbutton => sub { $mw->Checkbutton(@_) },
            Radiobutton => sub { $mw->Radiobutton(@_) }, Message => sub { $mw->Message(@_) });

subtest 'creation' => sub {
    for my $class (sort keys %make) {
        my $widget = $make{$class}->();
        is($widget->Class, $class, "the class $class");
        isa_ok($widget, "Zel::$class");
        $widget->destroy;
    }
    for my $command (qw(label button checkbutton radiobutton message)) {
        no strict 'refs';
        eval { &{"Zel::$command"}($mw) };
        like($@, qr/^wrong # args: should be "$command pathName \?options\?" at /,
             "$command without a path");
    }
    eval { $mw->Label(-text => 'x', -bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'a bad option at creation fails');
    ok(!defined $mw->Widget('.label'), 'and the new window is gone');
    eval { $mw->Button(-state => 'bogus') };
    like($@, qr/^bad state value "bogus": must be normal, active, or disabled at /,
         'so does a bad state');
    ok(!defined $mw->Widget('.button'), 'with its window');
};

subtest 'each kind has its own options' => sub {
    my $label = $mw->Label;
    for my $option (qw(-command -state -variable -activebackground -indicatoron)) {
        eval { $label->configure($option => 1) };
        like($@, qr/^unknown option "\Q$option\E" at /, "a label has no $option");
    }
    my $button = $mw->Button;
    eval { $button->configure(-variable => \my $v) };
    like($@, qr/^unknown option "-variable"/, 'a button has no -variable');
    eval { $button->cget('-selectimage') };
    like($@, qr/^unknown option "-selectimage"/, 'nor -selectimage');
    my $radio = $mw->Radiobutton;
    eval { $radio->cget('-onvalue') };
    like($@, qr/^unknown option "-onvalue"/, 'a radiobutton has -value, not -onvalue');
    my $check = $mw->Checkbutton;
    eval { $check->cget('-value') };
    like($@, qr/^unknown option "-value"/, 'a checkbutton has no -value');
    eval { $check->cget('-activeimage') };
    like($@, qr/^unknown option "-activeimage"/, 'nor -activeimage');

    my @defaults = (
        [-highlightthickness => [0, 2, 2, 2]], [-relief => [qw(flat raised flat flat)]],
        [-takefocus => ['0', '', '', '']], [-borderwidth => [2, 2, 2, 2]],
        [-anchor => [('center') x 4]], [-underline => [(-1) x 4]],
    );
    my @widgets = ($label, $button, $check, $radio);
    for (@defaults) {
        my ($option, $values) = @$_;
        is_deeply([map { $_->cget($option) // '' } @widgets], $values, "the defaults of $option");
    }
    is($button->cget('-padx'), $mw->winfo('pixels', '3m'), 'a button is padded by 3m');
    is($button->cget('-pady'), $mw->winfo('pixels', '1m'), 'and 1m');
    is_deeply([map { $_->cget('-padx') } $label, $check, $radio], [1, 1, 1], 'the others by 1');
    is($check->cget('-selectcolor'), '#b03060', 'the select colour');
    is_deeply([map { $check->cget($_) } qw(-onvalue -offvalue -indicatoron)], [1, 0, 1],
              "a checkbutton's values");
    is(($radio->configure('-variable'))[3], 'selectedButton', "a radiobutton's variable");
    is_deeply([($button->configure('-activebackground'))[1, 2]], [qw(activeBackground Foreground)],
              'the active background has the class Foreground');
    is_deeply([($button->configure('-activeforeground'))[1, 2]], [qw(activeForeground Background)],
              'and the active foreground the class Background');
    $_->destroy for @widgets;

    $mw->option('add', '*Button.Foreground', 'red');
    my $red = $mw->Button;
    is($red->cget('-activebackground'), 'red', 'which the option database matches');
    $red->destroy;
    $mw->option('clear');
};

subtest 'text' => sub {
    my $label = $mw->Label(-text => 'Hello');
    is_deeply(size($label), [width_of('Hello') + 2 * 1 + 2 * 2, $line + 2 * 1 + 2 * 2],
              'a text, its pads of 1 and its border of 2');
    $label->configure(-width => 10, -height => 3);
    is_deeply(size($label), [10 * $zero + 2 + 4, 3 * $line + 2 + 4],
              '-width 10 is ten widths of "0", -height 3 three lines');
    $label->configure(-text => "one\ntwo and three", -width => 0, -height => 0);
    is_deeply(size($label), [width_of('two and three') + 6, 2 * $line + 6], 'lines of a text');
    $label->configure(-wraplength => width_of('two and'));
    is(size($label)->[1], 3 * $line + 6, 'broken again at the wrap length');
    $label->configure(-padx => -5, -pady => -3, -highlightthickness => -4, -wraplength => 0);
    is_deeply([map { $label->cget($_) } qw(-padx -pady -highlightthickness)], [0, 0, 0],
              'negative pads and ring count as 0');
    is_deeply(size($label), [width_of('two and three') + 4, 2 * $line + 4], 'and take no room');
    $label->destroy;

    my $button = $mw->Button(-text => 'Hello', -width => 10, -height => 3);
    my ($padX, $padY) = map { $button->cget($_) } qw(-padx -pady);
    is_deeply(size($button), [10 * $zero + 2 * $padX + 2 + 2 * 4, 3 * $line + 2 * $padY + 2 + 2 * 4],
              'a button adds 2 each way, inside its inset of 4');
    $button->destroy;

    my ($status, $out, $err) = run_perl(<<'PERL');
$Zel::strictMotif = 1;
require Zel;
my $mw = Zel::MainWindow->new;
my $button = $mw->Button(-text => 'Hello', -width => 10, -height => 3, -padx => 0, -pady => 0);
print join(' ', $button->ReqWidth, $button->ReqHeight), "\n";
PERL
    is($status, 0, 'a program in strict Motif mode') or diag $err;
    is($out, join(' ', 10 * $zero + 8, 3 * $line + 8) . "\n", 'has buttons without the 2 pixels');
};

subtest 'bitmaps and images' => sub {
    my $label = $mw->Label(-bitmap => 'gray50');
    is_deeply(size($label), [16 + 4, 16 + 4], 'the bitmap gray50 is 16 x 16, without pads');
    $label->configure(-width => 30, -height => '1c');
    is_deeply(size($label), [30 + 4, $mw->winfo('pixels', '1c') + 4], 'beside a bitmap sizes are distances');
    $label->configure(-text => 'a much longer text than the bitmap');
    is(size($label)->[0], 34, 'a bitmap is shown instead of a text');
    $label->destroy;

    my $photo = $mw->Photo(-width => 10, -height => 20);
    my $check = $mw->Checkbutton(-image => $photo);
    is_deeply(size($check), [10 + 20 + 8, 20 + 8],
              'a checkbutton with an image keeps its height for the indicator');
    $check->configure(-indicatoron => 0);
    is_deeply(size($check), [10 + 8, 20 + 8], 'and nothing without the indicator');
    my $radio = $mw->Radiobutton(-bitmap => 'gray50');
    is(size($radio)->[0], 16 + 16 + 8, 'so does a radiobutton with a bitmap');
    $photo->configure(-width => 15, -height => 30);
    is_deeply(size($radio), [40, 24], 'a bitmap is not an image');
    $radio->configure(-image => $photo);
    is_deeply(size($radio), [15 + 30 + 8, 30 + 8], 'an image comes before a bitmap');
    $photo->configure(-width => 5, -height => 12);
    is_deeply(size($radio), [5 + 12 + 8, 12 + 8], 'and the request follows the image');
    eval { $radio->configure(-image => 'nothing') };
    like($@, qr/^image "nothing" doesn't exist at /, 'an image that does not exist');
    is_deeply(size($radio), [40, 24], 'leaves the bitmap shown');
    $_->destroy for $check, $radio;
    $photo->image('delete');
};

subtest 'the indicator beside a text' => sub {
    my $check = $mw->Checkbutton(-text => 'x');
    my $square = int(80 * $line / 100);
    is_deeply(size($check), [width_of('x') + 2 + $square + $zero + 8, $line + 2 + 8],
              "a checkbutton's square is 80 per cent of a line, with a \"0\" beside it");
    my $radio = $mw->Radiobutton(-text => 'x');
    is(size($radio)->[0], width_of('x') + 2 + $line + $zero + 8,
       "a radiobutton's diamond is a whole line");
    $_->destroy for $check, $radio;
};

done_testing;
