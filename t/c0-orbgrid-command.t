# The spreadsheet grid from Perl: creation, index words, cells set,
# read, configured and unset, info, the three sites, options and the
# state, the subcommand table's abbreviations and messages, lines
# deleted and moved, and window items in cells.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Time::HiRes ();
use Zel;
use Zel::OrbGrid;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

# The message a call dies with, without " at FILE line N."
sub error_of {
    my ($code) = @_;
    return 'no error' if eval { $code->(); 1 };
    (my $message = $@) =~ s/ at \S+ line \d+\.\n\z//;
    return $message;
}

# The texts of cells, '-' where there is none.
sub texts {
    my ($g, @cells) = @_;
    return join ' ', map { $g->info('exists', @$_) ? $g->entrycget(@$_, '-text') : '-' } @cells;
}

subtest 'creation' => sub {
    is(error_of(sub { Zel::orbGrid($mw) }),
       'wrong # args:  should be "orbGrid pathName ?options?"', 'the usage, with two blanks');
    my $g = $mw->OrbGrid;
    isa_ok($g, 'Zel::OrbGrid');
    isa_ok($g, 'Zel::Widget');
    is($g->Class, 'OrbGrid', 'the class');
    is($g->PathName, '.orbgrid', 'the path');
    is($mw->OrbGrid->PathName, '.orbgrid1', 'the next one');
    like(error_of(sub { $mw->OrbGrid(-bogus => 1) }), qr/^unknown option "-bogus"/,
         'a bad option fails the creation');
    is(error_of(sub { $mw->OrbGrid(-state => 'odd') }),
       'bad state value "odd":  must be normal or disabled', 'so does a bad state');
    $mw->Widget($_)->destroy for '.orbgrid', '.orbgrid1';
};

subtest 'index words' => sub {
    my $g = $mw->OrbGrid;
    is($g->index('max', 'max'), '1 1', 'a new grid: -1 raised to the margins');
    is($g->index('end', 'end'), '1 1', 'end too');
    is($g->index(-5, 7), '0 7', 'a negative number is 0');
    $g->set(5, 0, -text => 'x');
    is($g->index('max', 'max'), '5 1', 'max for x is 5 after set 5 0');
    is($g->index('end', 0), '6 0', 'and end 6');
    is(error_of(sub { $g->index('maximum', 0) }), q{'maximum' isn't numeric}, 'whole words only');
    $g->configure(-leftmargin => 0, -topmargin => 0);
    is($g->index('max', 'max'), '5 0', 'with no margins: the maximum row 0');
    $g->destroy;

    $g = $mw->OrbGrid(-leftmargin => 0);
    $g->size('column', 9);
    is($g->index('max', 'end'), '9 1', 'a column sized on an empty grid raises the maximum');
    $g->destroy;
};

subtest 'set, entrycget, entryconfigure, unset' => sub {
    my $g = $mw->OrbGrid;
    is_deeply([$g->set(2, 3, -text => 'hello')], [], 'set answers nothing');
    is($g->entrycget(2, 3, '-text'), 'hello', 'the text');
    is($g->entrycget(2, 3, '-itemtype'), 'text', 'a text item, the -itemtype default');
    is($g->index('max', 'max'), '2 3', 'lines 2 and 3 made');

    ZelTest::image_type_register('probe');
    $mw->image('create', 'probe', 'x');
    $g->set(0, 0, -text => 'was text');
    $g->set(0, 0, -itemtype => 'image', -image => 'x');
    is($g->entrycget(0, 0, '-itemtype'), 'image', 'an image item replaces the text item');
    $g->set(0, 1, -itemt => 'imagetext', -image => 'x', -text => 'both');
    is($g->entrycget(0, 1, '-itemtype'), 'imagetext', '-itemt names the type too');
    is(error_of(sub { $g->set(1, 1, -itemtype => 'text', -itemtype => 'image') }),
       q{can't change the display type of an item from "image" to "text"},
       'every -itemtype is also an item option');
    is($g->entrycget(1, 1, '-itemtype'), 'image', 'the last one made the item');
    $g->configure(-itemtype => 'imagetext');
    $g->set(1, 2, -text => 'typed');
    is($g->entrycget(1, 2, '-itemtype'), 'imagetext', 'the grid -itemtype for new items');

    is(error_of(sub { $g->set(4, 4, '-text') }), 'value for "-text" missing', 'an odd word');
    is(error_of(sub { $g->set(4, 4, -itemtype => 'nosuch') }), 'unknown display type "nosuch"',
       'an unknown type');
    is($g->index('max', 'max'), '2 3', 'neither made a cell or a line');
    like(error_of(sub { $g->set(3, 3, -bogus => 1) }), qr/unknown option "-bogus"/,
         'a bad item option fails');
    ok($g->info('exists', 3, 3), 'after the cell and its new item were made');

    is(error_of(sub { $g->entrycget(9, 9, '-text') }), 'entry "9,9" does not exist',
       'entrycget of a missing cell');
    is(error_of(sub { $g->entryconfigure('end', 'max', '-text') }),
       'entry "end,max" does not exist', 'the words as written');
    $g->entryconfigure(2, 3, -text => 'world');
    is($g->entrycget(2, 3, '-text'), 'world', 'entryconfigure changes the item');
    my @info = $g->entryconfigure(2, 3, '-text');
    is_deeply(\@info, ['-text', 'text', 'Text', undef, 'world'], 'one option: its description');
    my @all = $g->entryconfigure(2, 3);
    ok((grep { $_->[0] eq '-itemtype' } @all) && (grep { $_->[0] eq '-style' } @all),
       'all of them');

    is_deeply([$g->unset(5, 5)], [], 'unset of an empty cell succeeds');
    $g->unset(2, 3);
    is($g->info('exists', 2, 3), 0, 'unset removes the cell');
    is($g->index('max', 'max'), '3 3', 'its lines stay');
    $g->destroy;
};

subtest 'info' => sub {
    my $g = $mw->OrbGrid;
    $g->set(1, 1, -text => 'a');
    is($g->info('exists', 1, 1), 1, 'a cell');
    is($g->info('e', 1, 2), 0, 'no cell');
    is($g->info('exists', 'end', 'end'), 0, 'end end is past the last cell');
    is(error_of(sub { $g->info('foo', 1, 1) }), 'unknown option "foo": must be bbox or exists',
       'an unknown option');
    is(error_of(sub { $g->info('exists', 1) }),
       'wrong # of arguments, should be ".orbgrid info exists x y".', 'one index');
    is(error_of(sub { $g->info('bbox', 'x', 1) }), q{'x' isn't numeric}, 'a bad index');
    $g->destroy;
};

subtest 'sites' => sub {
    my $g = $mw->OrbGrid;
    for my $site (qw(anchor dragsite dropsite)) {
        is($g->$site('get'), '-1 -1', "$site: none at first");
        $g->$site('set', 1, 'end');
        is($g->$site('get'), '1 1', "$site: set with index words");
        is($g->$site('get', 'more', 'words'), '1 1', "$site: get takes no notice of more words");
        $g->$site('clear');
        is($g->$site('get'), '-1 -1', "$site: cleared");
        is(error_of(sub { $g->$site('set', 1) }),
           "wrong # of arguments, must be: .orbgrid $site set x y", "$site: set with one index");
        is(error_of(sub { $g->$site('clear', 1) }),
           "wrong # of arguments, must be: .orbgrid $site clear", "$site: clear with a word");
        is(error_of(sub { $g->$site('move', 1, 1) }),
           'wrong option "move", must be clear, get or set', "$site: a bad option");
    }
    $g->anchor('s', 2, 2);
    $g->dropsite('set', 3, 3);
    is(join('|', map { $g->$_('g') } qw(anchor dragsite dropsite)), '2 2|-1 -1|3 3',
       'each site is its own');
    $g->destroy;
};

subtest 'options and state' => sub {
    my $g = $mw->OrbGrid;
    my %defaults = (-width => 4, -height => 10, -borderwidth => 2, -highlightthickness => 2,
                    -leftmargin => 1, -topmargin => 1, -padx => 2, -pady => 2,
                    -relief => 'sunken', -selectmode => 'single', -selectunit => 'row',
                    -state => 'normal', -itemtype => 'text', -takefocus => 1,
                    -floatingrows => 0, -selectborderwidth => 1);
    is_deeply({map { $_ => $g->cget($_) } keys %defaults}, \%defaults, 'the defaults');
    is(error_of(sub { $g->configure(-state => 'active') }),
       'bad state value "active":  must be normal or disabled', 'active is no state of a grid');
    is($g->cget('-state'), 'normal', 'and the state stays normal');
    is(error_of(sub { $g->configure(-width => 7, -state => 'active', -height => 3) }),
       'bad state value "active":  must be normal or disabled', 'with other options too');
    is(join(' ', map { $g->cget($_) } qw(-width -height)), '7 3', 'which take their values');
    $g->configure(-state => 'disabled');
    is($g->cget('-state'), 'disabled', 'disabled is one');
    my @info = $g->configure('-bd');
    is($info[0], '-borderwidth', 'a synonym');
    ok(scalar(() = $g->configure) >= 34, 'every option listed');
    is(error_of(sub { $g->edit('set') }), 'set not implemented', 'edit is not there');
    $g->configure(-editnotifycmd => sub { 1 }, -formatcmd => sub { 1 });
    ok(ref $g->cget('-editnotifycmd'), 'its callbacks are kept');
    $g->destroy;
};

subtest 'the subcommand table' => sub {
    my $g = $mw->OrbGrid;
    Zel::EnterMethods('Zel::OrbGrid', __FILE__, qw(e entry ed i in s si so d dr zz));
    my @cases = (
        [e => [9, 9, '-text'], 'entry "9,9" does not exist'],
        [entry => [9, 9, '-text'], 'entry "9,9" does not exist'],
        [ed => ['x'], 'x not implemented'],
        [i => ['exists', 0, 0], 'no error'],
        [in => ['exists', 0, 0], 'no error'],
        [s => ['set', 0, 0], 'orbGrid subcommand "selection" is not implemented yet'],
        [si => ['row', 'x'], 'unknown option "x"; must be an integer or "default"'],
        [so => ['diagonal', 1, 3], 'wrong dimension "diagonal", should be row or column'],
        [d => ['diagonal', 1], 'wrong dimension "diagonal", should be row or column'],
        [dr => ['get'], 'no error'],
    );
    for my $case (@cases) {
        my ($method, $args, $message) = @$case;
        is(error_of(sub { $g->$method(@$args) }), $message, "$method selects as the table says");
    }
    is($g->dr('get'), '-1 -1', 'dr is dragsite');
    like(error_of(sub { $g->zz }),
         qr/^unknown option "zz"\. Must be anchor, bdtype, cget, configure, .*, xview or yview\.$/,
         'an unknown subcommand lists the table');
    is(error_of(sub { $g->index(1) }), 'wrong # args: should be ".orbgrid index x y"',
       'a wrong count');
    is(error_of(sub { $g->set(1) }), 'wrong # args: should be ".orbgrid set x y ?option value ...?"',
       'with the usage of the entry');

    my @view = ([xview => []], [yview => ['moveto', 0]], [nearest => [1, 1]],
                [bdtype => [1, 1]], [format => ['border', 0, 0, 0, 0]], [geometryinfo => []],
                [selection => ['set', 1, 1]]);
    for my $case (@view) {
        my ($name, $args) = @$case;
        is(error_of(sub { $g->$name(@$args) }),
           qq{orbGrid subcommand "$name" is not implemented yet}, "$name names itself");
    }
    is(error_of(sub { $g->info('bbox', 1, 1) }),
       'orbGrid subcommand "info bbox" is not implemented yet', 'info bbox too');
    $g->destroy;
};

subtest 'deleting and moving lines' => sub {
    my $g = $mw->OrbGrid;
    $g->set(0, $_, -text => "r$_") for 0 .. 4;
    $g->delete('row', 3, 1);
    is(texts($g, map { [0, $_] } 0 .. 4), 'r0 - - - r4', 'delete row 3 1 takes rows 1 to 3');
    $g->delete('r', 4);
    is(texts($g, [0, 4]), '-', 'one row, abbreviated');
    is(error_of(sub { $g->delete('diagonal', 1) }),
       'wrong dimension "diagonal", should be row or column', 'a bad dimension');
    is(error_of(sub { $g->delete('rows', 1) }),
       'wrong dimension "rows", should be row or column', 'the words are row and column');

    $g->set($_, 0, -text => "c$_") for 0 .. 4;
    $g->move('column', 0, 2, -1);
    is(texts($g, map { [$_, 0] } 0 .. 4), 'c1 c2 - c3 c4', 'by -1: column 0 goes');
    $g->move('c', 0, 1, 2);
    is(texts($g, map { [$_, 0] } 0 .. 4), '- - c1 c2 c4', 'by 2: the old 2 and 3 go');
    is(error_of(sub { $g->move('column', 0, 1, 'x') }), q{'x' isn't numeric}, 'a bad count');
    is(error_of(sub { $g->move('column', 0, 1, 2147483647) }),
       'can\'t move columns beyond index 2147483647', 'not beyond the last index');
    is(texts($g, map { [$_, 0] } 2, 3), 'c1 c2', 'which changed nothing');

    my $start = Time::HiRes::time();
    $g->delete('row', 0, 2000000000);
    $g->move('row', 0, 2000000000, 1);
    cmp_ok(Time::HiRes::time() - $start, '<', 2, 'a huge range costs what the grid holds');
    is($g->info('exists', 2, 0), 0, 'and was deleted');
    $g->destroy;
};

subtest 'window items' => sub {
    my $g = $mw->OrbGrid;
    my @frames = map { $g->Frame(-width => 20 + $_, -height => 10) } 0 .. 2;
    $g->set(0, $_, -itemtype => 'window', -window => $frames[$_]) for 0 .. 2;
    is($g->entrycget(0, 1, '-window'), $frames[1], 'a window item holds its window');
    is($frames[0]->winfo('manager'), 'orbWindowItem', 'and manages it');
    $g->unset(0, 0);
    ok(!$frames[0]->winfo('manager'), 'unset gives the window up');
    ok($frames[0]->winfo('exists'), 'and leaves it alive');
    $g->set(0, 1, -text => 'in place of a window');
    ok(!$frames[1]->winfo('manager'), 'a replaced item gives its window up');
    $g->pack;
    drain();
    is($frames[2]->PathName, '.orbgrid.frame2', 'the windows are the grid\'s children');
    $g->destroy;
    drain();
    ok(!defined $mw->Widget('.orbgrid.frame2'), 'destroying the grid takes its windows');
};

done_testing;
