# The text widget from Perl: creation and its failures, the options and
# their checks, the size it asks for, -tabs, the configurations that fail
# part-way, the dispatch of its subcommands with their prefixes, and the
# subcommands whose parts of the widget come later.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Text;
use ZelTest;

my $mw = Zel::MainWindow->new;
my $small = '-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*';

# Ascent plus descent of a font.
sub line_height {
    my $font = ZelTest::load_font($_[0]);
    my $info = ZelTest::font_info($font);
    ZelTest::free_font($font);
    return $info->{ascent} + $info->{descent};
}

subtest 'creation' => sub {
    my $t = $mw->Text;
    is($t->PathName, '.text', 'the first text is .text');
    is($t->Class, 'Text', 'of the class Text');
    is($mw->Text->PathName, '.text1', 'the next .text1');
    $t->destroy;

    eval { Zel::text($mw) };
    like($@, qr/^wrong # args: should be "text pathName \?options\?" at /, 'the usage');
    eval { Zel::text($mw, '.t', -wrap => 'banana') };
    like($@, qr/^bad wrap mode "banana": must be char, none, or word at /,
         'a bad wrap mode fails the creation');
    is($mw->Widget('.t'), undef, 'and leaves no window');
    Zel::text($mw, '.t');
    ok(defined $mw->Widget('.t'), 'the path can be used again');
    bless($mw->Widget('.t'), 'Zel::Text')->destroy;
    eval { $mw->Text(-bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'an unknown option fails it too');
};

subtest 'state and wrap mode' => sub {
    my $t = $mw->Text;
    is($t->cget('-state'), 'normal', 'normal at first');
    eval { $t->configure(-state => 'asleep') };
    like($@, qr/^bad state value "asleep": must be normal or disabled at /, 'a bad state');
    is($t->cget('-state'), 'normal', 'leaves normal');
    $t->configure(-wrap => 'word');
    eval { $t->configure(-wrap => 'banana') };
    like($@, qr/^bad wrap mode "banana": must be char, none, or word at /, 'a bad wrap mode');
    is($t->cget('-wrap'), 'char', 'leaves char');
    $t->destroy;
};

subtest 'size' => sub {
    my $t = $mw->Text(-font => $small);
    is_deeply([map { $t->cget($_) } qw(-width -height -borderwidth -padx -highlightthickness)],
              [80, 24, 2, 1, 2], 'the defaults');
    is($t->ReqWidth, 570, '80 characters of 7 pixels, 2 x (border 2 + pad 1 + highlight 2)');
    my $line = line_height($small);
    is($t->ReqHeight, 24 * $line + 10, '24 lines of ascent + descent, and the same frame');
    $t->configure(-height => 3, -pady => 4, -borderwidth => 0);
    is($t->ReqHeight, 3 * $line + 12, 'the height follows -height and -pady');
    is($t->ReqWidth, 80 * 7 + 6, 'the width follows the border');
    $t->configure(-width => 0, -height => 0);
    is_deeply([$t->cget('-width'), $t->cget('-height')], [1, 1], '-width 0 and -height 0 read 1');
    $t->configure(-spacing1 => -4);
    is($t->cget('-spacing1'), 0, 'a negative spacing is 0');
    $t->destroy;

    $t = $mw->Text(-highlightthickness => 3, -borderwidth => 4);
    $t->MoveResizeWindow(0, 0, 200, 100);
    $t->MapWindow;
    $mw->update;
    is($t->InternalBorderWidth, 7, 'the internal border is border + highlight');
    $t->destroy;
};

subtest 'the grid' => sub {
    my $t = $mw->Text(-font => $small, -setgrid => 1, -width => 40, -height => 10);
    $mw->update;
    my @grid = $mw->wm('grid');
    is_deeply([@grid[0, 1, 2]], [40, 10, 7], 'a -setgrid text sets the grid in its characters');
    $t->configure(-setgrid => 0);
    is_deeply([$mw->wm('grid')], [], 'and unsets it without');
    $t->configure(-setgrid => 1);
    ZelTest::delete_command($t);
    is_deeply([$mw->wm('grid')], [], 'deleting the command unsets it too');
    $t = $mw->Text(-setgrid => 1);
    $t->destroy;
    is_deeply([$mw->wm('grid')], [], 'so does destroying the window');
};

subtest 'tabs' => sub {
    my $t = $mw->Text;
    $t->configure(-tabs => [qw(2c left 4c numeric)]);
    is_deeply($t->cget('-tabs'), [qw(2c left 4c numeric)], 'a list of stops is taken');
    $t->configure(-tabs => '1i');
    is($t->cget('-tabs'), '1i', 'one stop as a plain string');
    for my $case ([['2c', 'bogus'], qr/^bad tab alignment "bogus": must be left, right, center, or numeric at /],
                  [['2c', 'r', 'x'], qr/^bad screen distance "x" at /],
                  [['2c', 'lx'], qr/^bad tab alignment "lx": /]) {
        my ($tabs, $message) = @$case;
        eval { $t->configure(-tabs => $tabs) };
        like($@, $message, "[@$tabs] fails");
        my $info = ZelTest::interp_ref($t)->{_ErrorInfo_};
        is_deeply([@$info[-2, -1]], ['(while processing -tabs option)', 'Zel callback for .text'],
                  'with a line of error information that names -tabs');
    }
    $t->destroy;
};

subtest 'configurations that fail part-way' => sub {
    my $t = $mw->Text;
    eval { $t->configure(-selectbackground => 'red', -bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'a bad option after a good one fails');
    is($t->tag('cget', 'sel', '-background'), 'red', 'and "sel" has the new selection colour');
    eval { $t->configure(-selectforeground => 'green', -state => 'asleep') };
    is($t->tag('cget', 'sel', '-foreground'), 'green', 'also after a bad state');
    eval { $t->configure(-selectborderwidth => 3, -tabs => ['x']) };
    is($t->tag('cget', 'sel', '-borderwidth'), 3, 'and after bad tabs');

    eval { $t->tag('configure', 'sel', -background => 'blue', -wrap => 'bogus') };
    like($@, qr/^bad wrap mode "bogus": /, 'a tag configuration fails on its wrap mode');
    is($t->cget('-selectbackground'), 'blue', 'and the widget has the new colour');
    eval { $t->tag('configure', 'sel', -foreground => 'yellow', -bogus => 1) };
    like($@, qr/^unknown option "-bogus" at /, 'an unknown tag option fails');
    is($t->cget('-selectforeground'), 'yellow', 'and the widget follows all the same');
    $t->destroy;
};

subtest 'the widget command' => sub {
    my $t = $mw->Text;
    Zel::EnterMethods('Zel::Text', __FILE__, qw(d dl sc));
    eval { $t->d('1.0') };
    like($@, qr/^text subcommand "dump" is not implemented yet at /, '"d" is dump');
    is_deeply([$t->dl('1.0')], [$t->dlineinfo('1.0')], '"dl" is dlineinfo');
    eval { $t->sc('mark', 0, 0) };
    like($@, qr/^bad option "sc": must be bbox, cget, compare, configure, debug, delete, dlineinfo, get, index, insert, mark, scan, search, see, tag, window, xview, or yview at /,
         '"sc" is refused, and dump is not listed');
    for my $case (['search', 'x', '1.0'], ['window', 'names'], ['dump', '1.0'],
                  ['tag', 'bind', 'sel']) {
        my ($method, @words) = @$case;
        eval { $t->$method(@words) };
        my $name = $method eq 'tag' ? 'tag bind' : $method;
        like($@, qr/^text subcommand "\Q$name\E" is not implemented yet at /, "$name names itself");
    }
    eval { $t->bbox };
    like($@, qr/^wrong # args: should be "\.text bbox index" at /, 'with its usage all the same');

    is($t->debug, 0, 'debug is off');
    $t->debug(1);
    is($t->debug, 1, 'and can be switched on');
    $t->insert('end', "checked\n");
    is($t->get('1.0', 'end'), "checked\n\n", 'every change then checks the tree');
    $t->debug(0);
    eval { $t->debug(1, 2) };
    like($@, qr/^wrong # args: should be "\.text debug boolean" at /, 'more words fail');
    $t->destroy;
};

done_testing;
