# The spreadsheet grid's sort: rows by a key column and columns by a key
# row, as bytes, integers or reals, up or down; cells without a key
# text, failed conversions, ranges that change nothing, huge ranges, and
# the messages.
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

sub error_of {
    my ($code) = @_;
    return 'no error' if eval { $code->(); 1 };
    (my $message = $@) =~ s/ at \S+ line \d+\.\n\z//;
    return $message;
}

# A grid whose column 1 holds these texts in rows 1, 2, ... (undef: no
# cell); column 2 holds the row's number, to follow the rows.
sub rows_grid {
    my @texts = @_;
    my $g = $mw->OrbGrid;
    for my $i (0 .. $#texts) {
        $g->set(1, $i + 1, -text => $texts[$i]) if defined $texts[$i];
        $g->set(2, $i + 1, -text => "row" . ($i + 1));
    }
    return $g;
}

# The texts of a column in rows from..to, '-' for no cell.
sub column_texts {
    my ($g, $x, $from, $to) = @_;
    return join ' ', map { $g->info('exists', $x, $_) ? $g->entrycget($x, $_, '-text') : '-' }
        $from .. $to;
}

subtest 'rows by their texts' => sub {
    my @cases = (
        [[qw(b a c)], [], 'a b c'],
        [[qw(b a c)], [-order => 'decreasing'], 'c b a'],
        [[qw(10 9 100)], [-type => 'integer'], '9 10 100'],
        [[qw(10 9 100)], [-type => 'ascii'], '10 100 9'],
        [[qw(10 9 100)], [-t => 'integer', -o => 'decreasing'], '100 10 9'],
        [[qw(1.5 -2 1e1)], [-type => 'real'], '-2 1.5 1e1'],
        [[qw(b a b)], [], 'a b b'],
    );
    for my $case (@cases) {
        my ($texts, $options, $sorted) = @$case;
        my $g = rows_grid(@$texts);
        is_deeply([$g->sort('rows', 1, 3, @$options)], [], 'sort answers nothing');
        is(column_texts($g, 1, 1, 3), $sorted, "@$texts with (@$options)");
        $g->destroy;
    }
    my $g = rows_grid(qw(b a c));
    $g->sort('rows', 1, 3);
    is(column_texts($g, 2, 1, 3), 'row2 row1 row3', 'whole rows move');
    $g->destroy;
};

subtest 'rows without a key' => sub {
    my $g = rows_grid(qw(b a c));
    $g->sort('row', 1, 'end');
    is(column_texts($g, 1, 1, 4), '- a b c', 'end: the empty last row comes first going up');
    is($g->info('exists', 2, 1), 0, 'row 1 is the empty index after the last row');
    $g->destroy;

    $g = rows_grid('b', undef, 'a', undef);
    $g->sort('rows', 1, 4, -order => 'decreasing');
    is(column_texts($g, 1, 1, 4), 'b a - -', 'going down the keyless rows come last');
    is(column_texts($g, 2, 3, 4), 'row2 row4', 'those that had lines fill the first places');
    $g->destroy;

    ZelTest::image_type_register('probe');
    $mw->image('create', 'probe', 'pic');
    $g = rows_grid(qw(b a c));
    $g->set(1, 2, -itemtype => 'image', -image => 'pic');
    $g->sort('rows', 1, 3);
    is(column_texts($g, 2, 1, 3), 'row2 row1 row3', 'an image cell sorts like an empty one');
    $g->set(1, 1, -itemtype => 'imagetext', -image => 'pic', -text => 'z');
    $g->sort('rows', 1, 3);
    is(column_texts($g, 2, 1, 3), 'row1 row3 row2', 'an imagetext cell sorts by its text');
    $g->destroy;
};

subtest 'columns by a key row' => sub {
    for my $word (qw(columns col c)) {
        my $g = $mw->OrbGrid;
        my @texts = qw(d b a c);
        $g->set($_ + 1, 2, -text => $texts[$_]) for 0 .. 3;
        $g->set($_ + 1, 1, -text => "col" . ($_ + 1)) for 0 .. 3;
        $g->sort($word, 1, 4, -key => 2);
        is(join(' ', map { $g->entrycget($_, 2, '-text') } 1 .. 4), 'a b c d', "sort $word 1 4");
        is(join(' ', map { $g->entrycget($_, 1, '-text') } 1 .. 4), 'col3 col2 col4 col1',
           'whole columns move');
        $g->destroy;
    }
    my $g = $mw->OrbGrid;
    $g->set(1, 1, -text => 'b');
    $g->set(2, 1, -text => 'a');
    $g->sort('columns', 1, 2);
    is(join(' ', map { $g->entrycget($_, 1, '-text') } 1, 2), 'a b', 'the key row: -topmargin');
    $g->destroy;
};

subtest 'a failed conversion' => sub {
    my $g = rows_grid(qw(10 x 9));
    my $interp = ZelTest::interp_ref($g);
    is(error_of(sub { $g->sort('rows', 1, 3, -type => 'integer') }), q{'x' isn't numeric},
       'the conversion\'s message');
    like(join("\n", @{ $interp->{_ErrorInfo_} }), qr/^\(converting list element from string to integer\)$/m,
         'and a line of error information');
    is(join(' ', sort split ' ', column_texts($g, 1, 1, 3)), '10 9 x',
       'the rows are still all there');
    $g->destroy;

    $g = rows_grid(qw(1.5 x -2));
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    is_deeply([$g->sort('rows', 1, 3, -type => 'real')], [], 'a real is read as Perl reads it');
    is(column_texts($g, 1, 1, 3), '-2 x 1.5', 'so "x" counts as 0');
    $g->destroy;
};

subtest 'ranges that change nothing' => sub {
    my $g = rows_grid(qw(c b a));
    is_deeply([$g->sort('rows', 2, 2)], [], 'one row');
    is_deeply([$g->sort('rows', 5, 9)], [], 'beyond the rows');
    is_deeply([$g->sort('rows', 5, 9, '-order')], [], 'even with an odd word');
    is(column_texts($g, 1, 1, 3), 'c b a', 'nothing moved');
    $g->destroy;
};

subtest 'a huge range' => sub {
    my $g = rows_grid(qw(b a c));
    my $start = Time::HiRes::time();
    $g->sort('rows', 0, 2000000000);
    cmp_ok(Time::HiRes::time() - $start, '<', 2, 'costs what the grid holds');
    is(column_texts($g, 1, 1999999998, 2000000000), 'a b c',
       'the keyed rows at the end, after the indices without a key');
    is(column_texts($g, 2, 0, 3), '- - - -', 'the first rows are empty now');
    is($g->index(0, 'max'), '0 2000000001', 'the maximum is one past the last row moved');
    $g->destroy;
};

subtest 'messages' => sub {
    my $g = rows_grid(qw(b a c));
    my @cases = (
        [[qw(rows 1 3 -order)], 'value for "-order" missing'],
        [[qw(rows 1 3 -foo 1)], 'wrong option "-foo": must be -command, -key, -order or -type'],
        [[qw(rows 1 3 -type dictionary)], 'wrong type "dictionary": must be ascii, integer or real'],
        [[qw(rows 1 3 -type Integer)], 'wrong type "Integer": must be ascii, integer or real'],
        [[qw(rows 1 3 -order up)], 'wrong order "up": must be increasing or decreasing'],
        [[qw(rows 1 3 -key x)], q{'x' isn't numeric}],
        [[qw(diagonal 1 3)], 'wrong dimension "diagonal", should be row or column'],
        [[qw(rows x 3)], q{'x' isn't numeric}],
        [['rows', 1, 3, -command => sub { 0 }], 'Need Callback Handling Added'],
        [['rows', 1, 3, -type => 'integer', -command => 'cmp'], 'Need Callback Handling Added'],
    );
    for my $case (@cases) {
        my ($words, $message) = @$case;
        is(error_of(sub { $g->sort(@$words) }), $message, "sort @$words");
    }
    is(column_texts($g, 1, 1, 3), 'b a c', 'none of them reordered anything');
    is(error_of(sub { $g->sort('rows', 1) }),
       'wrong # args: should be ".orbgrid sort dimension start end ?args ...?"', 'too few words');
    $g->sort('rows', 1, 3);
    is(column_texts($g, 1, 1, 3), 'a b c', 'and the next sort runs');
    $g->destroy;
};

done_testing;
