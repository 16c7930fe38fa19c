# Display styles from Perl: the default styles that items share, style
# objects blessed into Zel::DItemStyle with their cget, configure and
# delete methods, the -style option, templates, named styles made by the
# style-creating command, and styles per application.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Scalar::Util qw(refaddr);
use Zel;
use ZelTest;

no warnings 'once';

my $mw = Zel::MainWindow->new;
my $main = ZelTest::window_of($mw);

# A widget window with an item holder; items made and configured.
sub holder { ZelTest::ditem_holder(ZelTest::window_of($_[0])) }
sub item {
    my ($holder, $type, @words) = @_;
    my ($item, $message) = ZelTest::ditem_create($holder, $type);
    die "no $type item: $message" unless defined $item;
    my ($status, $result) = ZelTest::ditem_configure($holder, $item, 0, @words);
    die "configure: $result" if $status;
    return $item;
}
sub style_of { (ZelTest::ditem_cget($_[0], $_[1], '-style'))[1] }
sub set_style { ZelTest::ditem_configure($_[0], $_[1], 1, -style => $_[2]) }
sub message { (my $m = $@) =~ s/ at \S+ line \d+\.\n\z//; return $m }
sub make_style { ZelTest::ditem_style_cmd($main, @_) }

my $t = $mw->Frame(-width => 100, -height => 50);
my $h = holder($t);

subtest 'style objects' => sub {
    my $a = item($h, 'text', -text => 'a');
    my $b = item($h, 'text', -text => 'b');
    my $style = style_of($h, $a);
    isa_ok($style, 'Zel::DItemStyle');
    isa_ok($style, 'Zel');
    is(refaddr(style_of($h, $b)), refaddr($style), 'the two items share the default style');
    is(refaddr($mw->Widget('style.frame:text')), refaddr($style),
       'named "style" + path + ":" + type');
    is($style->cget('-padx'), 2, 'cget');
    my @before = map { (ZelTest::ditem_size($_))[0] } $a, $b;
    $style->configure(-padx => 6);
    is($style->cget('-padx'), 6, 'configure');
    is_deeply([map { (ZelTest::ditem_size($_))[0] } $a, $b], [map { $_ + 8 } @before],
              'and both items grow');
    my @info = $style->configure('-padx');
    is_deeply(\@info, [qw(-padx padX Pad 2 6)], 'configure with one option');
    ok(scalar($style->configure) > 20, 'and without');
    eval { $style->delete };
    is(message(), 'Cannot delete default item style', 'a default style is not deleted');
    is(style_of($h, $a)->cget('-padx'), 6, 'and stays');
    eval { $style->cget('-nosuch') };
    is(message(), 'unknown option "-nosuch"', 'an unknown option');
    is_deeply([set_style($h, $a, $style)], [0, ''], 'the object can be given back to -style');
    is_deeply([set_style($h, $a, '')], [0, ''], 'an empty -style keeps the default style');
    is(refaddr(style_of($h, $a)), refaddr($style), 'which it is');
};

subtest 'templates' => sub {
    my $f = $mw->Frame;
    my $fh = holder($f);
    ZelTest::ditem_template($fh, padx => 9, fg2 => '#123456');
    my $item = item($fh, 'imagetext', -text => 'x');
    my $style = style_of($fh, $item);
    is($style->cget('-padx'), 9, 'a template before any style is taken by the next one');
    is($style->cget('-selectforeground'), '#123456', 'colours too');
    @ZelTest::log = ();
    ZelTest::ditem_template($fh, padx => 1);
    is($style->cget('-padx'), 1, 'a later template changes the style');
    is_deeply(\@ZelTest::log, ["size $item"], 'and the widget hears of its item');
};

subtest 'named styles' => sub {
    is_deeply([make_style('text')], [0, 'orbStyle0'], 'the first nameless style');
    is_deeply([make_style('imagetext', -padx => 7)], [0, 'orbStyle1'], 'the second');
    my $named = $mw->Widget('orbStyle1');
    isa_ok($named, 'Zel::DItemStyle');
    is($named->cget('-padx'), 7, 'with its options');
    is_deeply([make_style('text', -stylename => 's')], [0, 's'], 'a style named by the program');
    is_deeply([make_style('text', -stylename => 's')], [1, 'style "s" already exist'],
              'not twice');
    is_deeply([make_style()], [1, 'wrong # of arguments, should be "style itemtype ?option value ...".'],
              'the usage');

    my $text = item($h, 'text');
    is_deeply([set_style($h, $text, 'orbStyle1')],
              [1, 'Style type mismatch Needed text style but got imagetext style'],
              'a style of another type');
    is_deeply([set_style($h, $text, 'nosuch')], [1, 'Display style "nosuch" not found'],
              'a name without a style');
    is_deeply([set_style($h, $text, 's')], [0, ''], 'a style of its type');
    is(style_of($h, $text)->cget('-anchor'), 'w', 'the item has it');
    $mw->Widget('s')->delete;
    is(refaddr(style_of($h, $text)), refaddr($mw->Widget('style.frame:text')),
       'deleting it moves its items to their default style');
    is_deeply([set_style($h, $text, 's')], [1, 'Display style "s" not found'],
              'and its name is free');

    my $ref = $mw->Frame;
    is_deeply([make_style('text', -stylename => 'r', -refwindow => $ref->PathName)], [0, 'r'],
              'a style for a reference window');
    is_deeply([set_style($h, $text, 'r')], [0, ''], 'in use');
    $ref->destroy;
    is_deeply([set_style($h, $text, 'r')], [1, 'Display style "r" not found'],
              'the style goes with that window');
    is(refaddr(style_of($h, $text)), refaddr($mw->Widget('style.frame:text')),
       'and its item takes the default');
};

subtest 'each application has its own styles' => sub {
    my $other = Zel::MainWindow->new;
    my $ot = $other->Frame;
    my $oh = holder($ot);
    my $mine = style_of($h, item($h, 'text'));
    my $theirs = style_of($oh, item($oh, 'text'));
    is($ot->PathName, $t->PathName, 'two widgets of one path');
    isnt(refaddr($theirs), refaddr($mine), 'two default styles of one name');
    $theirs->configure(-padx => 11);
    is($mine->cget('-padx'), 6, 'apart');
    $other->destroy;
    is($mine->cget('-padx'), 6, 'the other application goes alone');
};

subtest 'the widget goes with its default styles' => sub {
    my $f = $mw->Frame;
    my $fh = holder($f);
    my $style = style_of($fh, item($fh, 'text'));
    my $name = 'style' . $f->PathName . ':text';
    is(refaddr($mw->Widget($name)), refaddr($style), "its style is $name");
    $f->destroy;
    is(refaddr($style->cget('-padx')), refaddr($style),
       'its deleted object reaches no style: it only hands itself back');
    is_deeply([make_style('text', -stylename => $name)], [0, $name], 'and its name is free');
};

done_testing;
