package ZelManagedWindows;

# What the geometry managers' lifetime tests share.  For the programs
# they run: a master in the main window's corner, slaves made on the
# platform already (so that their handlers run from a layout's moves,
# not from their creation), and counting and destroying widgets that
# bindings may have destroyed before.  For the tests: the checks of such
# a program, and of the manager's unit tests, under valgrind.

use strict;
use warnings;
use Exporter 'import';
use ZelTestSupport qw(perl_includes have_valgrind under_valgrind lost_blocks);

our @EXPORT = qw(corner_master made_slaves alive ruin check_under_valgrind);

# A master of 100 x 100 placed at the corner of $mw, laid out.
sub corner_master {
    my ($mw) = @_;
    my $m = $mw->Frame(-width => 100, -height => 100);
    $m->place(-x => 0, -y => 0);
    $mw->update;
    return $m;
}

# $count children of $parent asking for 10 x 10, on the platform.
sub made_slaves {
    my ($parent, $count) = @_;
    my @s = map { $parent->Frame(-width => 10, -height => 10) } 1 .. $count;
    $_->MakeWindowExist for @s;
    return @s;
}

# How many of the widgets still exist.
sub alive { scalar grep { $_->IsWidget } @_ }

# Destroys those of the widgets still there: a binding runs for each
# event it matches, the platform's own map of a shown window included.
sub ruin { $_->destroy for grep { $_->IsWidget } @_ }

# Four tests, skipped when valgrind is not installed: the program and
# then the unit tests at $unit (when built) run under valgrind without
# a memory error, and lose no block whose stack matches $pattern; $who
# names the manager.
sub check_under_valgrind {
    my ($program, $unit, $pattern, $who) = @_;
    require Test::More;
  SKIP: {
        Test::More::skip('valgrind is not installed', 4) unless have_valgrind();
        local $ENV{PERL_DESTRUCT_LEVEL} = 2;
        my @options = ('--leak-check=full', '--show-leak-kinds=definite',
                       '--errors-for-leak-kinds=none');
        my ($status, $out, $err, $report) = under_valgrind(\@options, $^X, perl_includes(),
                                                           '-e', $program);
        Test::More::is($status, 0, 'under valgrind, without a memory error')
            or Test::More::diag($report);
        Test::More::is(lost_blocks($report, $pattern), '', "and no block of the $who lost");

        Test::More::skip("the ${who}'s unit tests are not built", 2) unless -x $unit;
        ($status, $out, $err, $report) = under_valgrind(\@options, $unit);
        Test::More::is($status, 0, "the ${who}'s unit tests pass under valgrind, without one")
            or Test::More::diag($out);
        Test::More::is(lost_blocks($report, $pattern), '', 'and none lost by them');
    }
}

1;
