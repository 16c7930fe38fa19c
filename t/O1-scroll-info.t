# Scroll information of the Orb widgets through the tables: the view
# clamped into the content and reported to the scroll command as two
# fractions, the "moveto" and "scroll" requests (and the old integer
# form), and a failing scroll command reported in the background.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Time::HiRes qw(time);
use ZelTest;

use constant { INT => 1, DOUBLE => 2 };

my @errors;
# The tests catch background errors in place of the default report.
{ no warnings "redefine"; sub Zel::Error { shift; push @errors, [@_] } }

my $interp = ZelTest::interp_new();

# The update: clamped offset and the fractions the command got.
{
    my @cases = (
        # kind, total, window, offset => offset after, fractions
        [INT, 100, 20, 90, 80, [0.8, 1]],
        [INT, 100, 20, 30, 30, [0.3, 0.5]],
        [INT, 100, 20, -4, 0, [0, 0.2]],
        [INT, 10, 20, 5, 0, [0, 1]],        # a window larger than the content
        [INT, 0, 0, 7, 0, [0, 1]],          # no content
        [DOUBLE, 10, 2, 9.5, 8, [0.8, 1]],
        [DOUBLE, 4, 1, 1.5, 1.5, [0.375, 0.625]],
        [DOUBLE, 0, 0, 3, 0, [0, 1]],
    );
    for my $case (@cases) {
        my ($kind, $total, $window, $offset, $after, $fractions) = @$case;
        my $name = "kind $kind, total $total, window $window, offset $offset";
        my @got;
        is(ZelTest::orb_scroll_update($interp, $kind, $total, $window, $offset,
                                      sub { @got = @_ }),
           $after, "$name: offset $after");
        is_deeply(\@got, $fractions, "$name: reports @$fractions");
    }
    is(ZelTest::orb_scroll_update($interp, INT, 100, 20, 90, undef), 80,
       'without a command the view is clamped all the same');
}

# Total 0 reports 0 and 1 whatever the offset, before any clamping.
for my $offset (-3, 0, 50) {
    is_deeply([ZelTest::orb_scroll_fractions(INT, 0, 0, $offset)], [0, 1],
              "no content, offset $offset: 0 and 1");
}
is_deeply([ZelTest::orb_scroll_fractions(DOUBLE, 8, 2, 1)], [0.125, 0.375],
          'the double kind computes in fractions');

# Requests.  The view is moved but not clamped: the caller updates it.
{
    my @cases = (
        # kind, total, window, offset, unit, compat, words => offset
        [INT, 10, 2, 0, 1, 0, [qw(moveto 0.333)], 3],
        [INT, 10, 2, 0, 1, 0, [qw(moveto 0.99)], 9],
        [INT, 10, 2, 0, 1, 0, [qw(moveto 1.5)], 15],
        [INT, 100, 20, 5, 1, 0, [qw(scroll -1 pages)], -15],
        [INT, 100, 20, 5, 3, 0, [qw(scroll 2 units)], 11],
        [INT, 100, 20, 5, 3, 0, [qw(s 2 u)], 11],
        [INT, 100, 20, 5, 1, 1, [qw(42)], 42],
        [INT, 100, 20, 5, 1, 1, [qw(500)], 500],
        [INT, 100, 20, 5, 1, 1, [qw(scroll 1 pages)], 25],
        [DOUBLE, 10, 2.5, 0, 1, 0, [qw(moveto 0.25)], 2.5],
        [DOUBLE, 10, 2.5, 5, 1, 0, [qw(scroll -1 pages)], 2.5],
        [DOUBLE, 10, 2.5, 5, 0.5, 0, [qw(scroll 3 units)], 6.5],
        [DOUBLE, 10, 2.5, 5, 1, 1, [qw(7)], 7],
    );
    for my $case (@cases) {
        my ($kind, $total, $window, $offset, $unit, $compat, $words, $after) = @$case;
        my $name = "kind $kind" . ($compat ? ' (compat)' : '') . ", offset $offset: @$words";
        my ($status, $got) = ZelTest::orb_scroll_view($interp, $kind, $total, $window,
            $offset, $unit, $compat, '.t', 'yview', @$words);
        is($status, 0, "$name: status 0");
        is($got, $after, "$name: offset $after");
    }

    my ($status, $got) = ZelTest::orb_scroll_view($interp, INT, 100, 20, 5, 1, 0,
                                                  '.t', 'yview', qw(scroll -1 pages));
    is(ZelTest::orb_scroll_update($interp, INT, 100, 20, $got, undef), 0,
       'the update clamps -15 to 0');
}

# The parser's messages pass through, and the view stays.
{
    my @cases = (
        [0, [], 'unknown option "": must be moveto or scroll'],
        [0, ['moveto'], 'wrong # args: should be ".t xview moveto fraction"'],
        [0, [qw(scroll 1)], 'wrong # args: should be ".t xview scroll number units|pages"'],
        [0, [qw(scroll 1 lines)], 'bad argument "lines": must be units or pages'],
        [0, [qw(scroll x units)], "'x' isn't numeric"],
        [0, ['42'], 'unknown option "42": must be moveto or scroll'],
        [1, ['4x'], 'unknown option "4x": must be moveto or scroll'],
        [1, [], 'unknown option "": must be moveto or scroll'],
    );
    for my $case (@cases) {
        my ($compat, $words, $message) = @$case;
        my $name = ($compat ? '(compat) ' : '') . "xview @$words";
        my ($status, $got) = ZelTest::orb_scroll_view($interp, INT, 100, 20, 5, 1, $compat,
                                                      '.t', 'xview', @$words);
        is($status, 1, "$name: status 1");
        is($got, 5, "$name: the view stays");
        is(ZelTest::get_result($interp), $message, "$name: $message");
    }
}

# A failing scroll command: the view is updated, the error goes to
# Zel::Error with the line naming the widget kind.
{
    @errors = ();
    my @got;
    is(ZelTest::orb_scroll_update($interp, INT, 100, 20, 95,
                                  sub { @got = @_; die "no scrollbar\n" }),
       80, 'a failing command leaves the view updated');
    is_deeply(\@got, [0.8, 1], 'after it was called with the fractions');
    my $end = time + 2;
    ZelTest::do_one_event(Zel::DONT_WAIT()) until @errors || time > $end;
    is(scalar @errors, 1, 'the failure reaches Zel::Error');
    is($errors[0][0], "no scrollbar\n", 'with its message');
    is($errors[0][-1], '(scrolling command executed by orbTList)',
       'and the scrolling command line last');
}

done_testing;
