# The button family's variables and methods from Perl: a checkbutton's
# on and off values, radiobuttons sharing one variable, the text
# variable, invoke and its command, flash, the state, the methods each
# kind has and their messages, and a configuration that fails part-way
# and still follows its variable at its new size.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Time::HiRes qw(time);
use Zel;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

subtest 'a checkbutton and its variable' => sub {
    my $value;
    my $check = $mw->Checkbutton(-variable => \$value);
    ok(!defined $value, 'an undefined variable stays undefined at creation');
    $check->toggle;
    is($value, 1, 'and the button started deselected: toggle selects');
    $check->configure(-onvalue => 'yes', -offvalue => 'no');
    $check->toggle;
    is($value, 'yes', 'a value that is no longer -onvalue leaves it deselected');
    $check->toggle;
    is($value, 'no', 'toggle stores -offvalue when selected');
    $check->select;
    is($value, 'yes', 'select stores -onvalue');
    $check->deselect;
    is($value, 'no', 'deselect -offvalue');
    $check->invoke;
    is($value, 'yes', 'invoke toggles');
    $check->invoke;
    is($value, 'no', 'both ways');
    $value = 'yes';
    $check->toggle;
    is($value, 'no', 'an assignment from elsewhere is followed');
    $check->destroy;

    my $own = $mw->Checkbutton;
    $own->select;
    is($own->{Value}, 1, 'without -variable the value is kept in the widget');
};

subtest 'radiobuttons share a variable' => sub {
    my @radios = map { $mw->Radiobutton(-value => $_) } qw(a b c);
    $Zel::selectedButton = 'b';
    $radios[0]->deselect;
    is($Zel::selectedButton, 'b', 'deselecting one that is not selected changes nothing');
    $radios[1]->deselect;
    is($Zel::selectedButton, '', 'deselecting the selected one empties $Zel::selectedButton');
    $radios[2]->select;
    is($Zel::selectedButton, 'c', 'select stores -value');
    $radios[0]->invoke;
    is($Zel::selectedButton, 'a', 'so does invoke');
    $radios[2]->deselect;
    is($Zel::selectedButton, 'a', 'and the one selected before is no longer');
    $Zel::selectedButton = 'c';
    $radios[0]->deselect;
    is($Zel::selectedButton, 'c', 'setting the variable selects its radiobutton');
    $radios[2]->deselect;
    is($Zel::selectedButton, '', 'and deselects the others');

    my $choice = 'x';
    my $own = $mw->Radiobutton(-value => 'x', -variable => \$choice);
    $own->deselect;
    is($choice, '', 'a variable of its own');
    $_->destroy for @radios, $own;
};

subtest 'the text variable' => sub {
    my $text = 'short';
    my $label = $mw->Label(-textvariable => \$text);
    is($label->cget('-text'), 'short', 'the text is the variable\'s');
    my $width = $label->ReqWidth;
    $text = 'a rather longer text';
    is($label->cget('-text'), 'a rather longer text', 'an assignment changes the text');
    cmp_ok($label->ReqWidth, '>', $width, 'and the size asked for');
    undef $text;
    is($label->cget('-text'), '', 'an undefined value is an empty text');

    $label->configure(-bitmap => 'gray50');
    $width = $label->ReqWidth;
    $text = 'not followed while a bitmap is shown';
    is($label->ReqWidth, $width, 'the size stays the bitmap\'s');
    is($label->cget('-text'), '', 'and the text is not followed');
    $label->configure(-bitmap => undef);
    is($label->cget('-text'), 'not followed while a bitmap is shown',
       'without the bitmap it is read again');

    my $font = $label->cget('-font');
    my $height = $label->ReqHeight;
    eval { $label->configure(-font => '-*-*-*-*-*--*-240-*-*-*-*-*-*', -bogus => 1) };
    like($@, qr/^unknown option "-bogus"/, 'a configuration that fails behind a new font');
    cmp_ok($label->ReqHeight, '>', $height, 'still asks for the new font\'s size');
    $text = 'still followed';
    is($label->cget('-text'), 'still followed', 'and still follows its variable');
    $label->destroy;
    $text = 'after the end';
    is($text, 'after the end', 'assigning to it afterwards is harmless');
};

subtest 'invoke' => sub {
    my @args;
    my $button = $mw->Button(-command => sub { @args = ('called', @_); 'the result' });
    is($button->invoke, 'the result', 'the command\'s result');
    is_deeply(\@args, ['called'], 'called without arguments');
    $button->configure(-command => sub { die "out of order\n" });
    eval { $button->invoke };
    is($@, "out of order\n", 'a die in the command comes back');
    $button->configure(-command => sub { @args = ('again') }, -state => 'disabled');
    @args = ();
    $button->invoke;
    is_deeply(\@args, [], 'a disabled button does not invoke');
    my $value = 0;
    my $check = $mw->Checkbutton(-variable => \$value, -state => 'disabled');
    $check->invoke;
    is($value, 0, 'nor does a disabled checkbutton change its variable');
    $check->select;
    is($value, 1, 'which select still stores');
    $_->destroy for $button, $check;
};

subtest 'flash' => sub {
    ZelTest::image_type_register('probe');
    local *ProbeImage::image = \&Zel::image;
    my @images = map { bless $mw->image('create', 'probe', $_), 'ProbeImage' } qw(plain lit);
    my $button = $mw->Button(-image => 'plain', -activeimage => 'lit');
    $button->pack;
    drain();
    @ZelTest::log = ();
    my $start = time;
    $button->flash;
    my $took = time - $start;
    cmp_ok($took, '>=', 0.19, 'four pauses of 50 ms');
    cmp_ok($took, '<', 2, 'and no more');
    my @shown = map { /^display (\d+)/ ? $1 : () } @ZelTest::log;
    is(scalar @shown, 4, 'four drawings');
    isnt($shown[0], $shown[1], 'active and normal by turns');
    is_deeply([@shown[2, 3]], [@shown[0, 1]], 'twice');
    is($button->cget('-state'), 'normal', 'ending as it began');
    drain();

    $button->configure(-state => 'disabled');
    @ZelTest::log = ();
    $start = time;
    $button->flash;
    cmp_ok(time - $start, '<', 0.05, 'a disabled button does not flash');
    is_deeply([grep { /^display/ } @ZelTest::log], [], 'nor draw');
    $button->destroy;
    $_->image('delete') for @images;
};

subtest 'state' => sub {
    my $button = $mw->Button;
    eval { $button->configure(-state => 'bogus') };
    like($@, qr/^bad state value "bogus": must be normal, active, or disabled at /, 'a bad state');
    is($button->cget('-state'), 'normal', 'leaves it normal');
    $button->configure(-state => 'active');
    is($button->cget('-state'), 'active', 'active is a state');
    $button->destroy;
};

subtest 'methods and messages' => sub {
    my $radio = $mw->Radiobutton;
    eval { Zel::Button::toggle($radio) };
    like($@, qr/^bad option "toggle": must be cget, configure, deselect, flash, invoke, or select at /,
         'a radiobutton has no toggle');
    my $label = $mw->Label;
    eval { Zel::Button::flash($label) };
    like($@, qr/^bad option "flash": must be cget or configure at /, 'a label has no flash');
    my $button = $mw->Button;
    eval { Zel::Button::select($button) };
    like($@, qr/^bad option "select": must be cget, configure, flash, or invoke at /,
         'a button has no select');
    eval { $button->invoke('now') };
    like($@, qr/^wrong # args: should be "\.button invoke" at /, 'invoke takes nothing');
    eval { $radio->select(1) };
    like($@, qr/^wrong # args: should be "\.radiobutton select" at /, 'nor does select');
    eval { $button->cget };
    like($@, qr/^wrong # args: should be "\.button cget option" at /, 'cget takes an option');
    $_->destroy for $radio, $label, $button;
};

done_testing;
