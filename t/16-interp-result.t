# The interpreter result: the list under _ZEL_RESULT_ and every operation
# that reads or writes it.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);

sub result_list { $_[0]{_ZEL_RESULT_} }

# A fresh record has no result, and reading it creates none.
{
    my $interp = ZelTest::interp_new();
    is(ZelTest::get_result($interp), '', 'a fresh record gives ""');
    is(ZelTest::result_arg($interp), undef, 'and Mox_ResultArg gives undef');
    ok(!exists $interp->{_ZEL_RESULT_}, 'and neither creates the list');
    ZelTest::reset_result($interp);
    ok(!exists $interp->{_ZEL_RESULT_}, 'nor does resetting it');
}

# Elements, merged texts and appends to the first element.
{
    my $interp = ZelTest::interp_new();
    ZelTest::append_element($interp, 'a');
    is(ZelTest::get_result($interp), 'a', 'one element gives its text');
    ZelTest::append_element($interp, 'b');
    is(ZelTest::get_result($interp), 'a b', 'two elements are joined by a blank');

    ZelTest::reset_result($interp);
    is_deeply(result_list($interp), [], 'resetting empties the list and keeps it');
    ZelTest::append_element($interp, 'a');
    ZelTest::append_arg($interp, ['b', 'c']);
    is(ZelTest::get_result($interp), 'a [b,c]', 'an array reference merges in brackets');
    is(ZelTest::append_result($interp, 'x', 'y'), 0, 'Mox_AppendResult returns 0');
    is_deeply(result_list($interp), ['axy', ['b', 'c']], 'and extends only the first element, in order');
    is(ZelTest::get_result($interp), 'axy [b,c]', 'the merged text follows each change');

    my $other = ZelTest::interp_new();
    is(ZelTest::append_result($other, 'x', 'y'), 0, 'Mox_AppendResult on no list');
    is_deeply(result_list($other), ['xy'], 'starts the list with an empty first element');
    is(ZelTest::get_result($interp), 'axy [b,c]', 'merged texts are kept per interpreter');
}

# Values appended are held, not copied; appending text to one never
# changes the caller's value.
{
    my $interp = ZelTest::interp_new();
    my $value = 'mine';
    my $before = Internals::SvREFCNT($value);
    ZelTest::append_arg($interp, $value);
    is(Internals::SvREFCNT($value), $before + 1, 'Mox_AppendArg adds a reference to the value');
    ZelTest::append_result($interp, '+more');
    is($value, 'mine', 'Mox_AppendResult leaves a held value alone');
    is(result_list($interp)->[0], 'mine+more', 'and extends a copy in its place');

    my @array = (1, 2);
    ZelTest::append_arg($interp, \@array, 'array');
    is(result_list($interp)->[1], \@array, 'an array value is appended as a reference to it');
    ZelTest::append_arg($interp, 'ignored', 'null');
    ok(exists result_list($interp)->[2] && !defined result_list($interp)->[2],
        'a null value appends undef');
}

# Mox_ArgResult replaces the list: an array by its elements, anything else
# as the only element.
{
    my $interp = ZelTest::interp_new();
    ZelTest::append_element($interp, 'old');
    ZelTest::arg_result($interp, [1, 2, 3], 'array');
    is_deeply(result_list($interp), [1, 2, 3], 'an array gives one element per value');
    my $three = [1, 2, 3];
    ZelTest::arg_result($interp, $three);
    is(scalar @{ result_list($interp) }, 1, 'a reference to it gives one element');
    is(result_list($interp)->[0], $three, 'the reference itself');
    ZelTest::arg_result($interp, result_list($interp)->[0]);
    is(result_list($interp)->[0], $three, 'the list\'s own element survives being made the result');
}

# Numbers as results.
{
    my $interp = ZelTest::interp_new();
    ZelTest::append_element($interp, 'old');
    ZelTest::number_results($interp, 'int', 0, 4, -5);
    is_deeply(result_list($interp), [4, -5], 'Mox_IntResults without append replaces the list');
    ZelTest::number_results($interp, 'int', 1, 6);
    is_deeply(result_list($interp), [4, -5, 6], 'with append the numbers follow');
    ZelTest::number_results($interp, 'double', 0, 1.5, -0.25);
    is_deeply(result_list($interp), [1.5, -0.25], 'Mox_DoubleResults likewise');
}

# Texts with their free markers.
{
    my $interp = ZelTest::interp_new();
    for my $marker (qw(static volatile dynamic)) {
        ZelTest::set_result($interp, "text $marker", $marker);
        is_deeply(result_list($interp), ["text $marker"], "Mox_SetResult with the $marker marker");
    }
    @ZelTest::log = ();
    ZelTest::set_result($interp, 'handed over', 'proc');
    is(ZelTest::get_result($interp), 'handed over', 'a free procedure gets the text copied first');
    is_deeply(\@ZelTest::log, ['freed handed over'], 'and is then called once with it');
    ZelTest::set_result($interp, undef, 'static');
    is_deeply(result_list($interp), [], 'no text empties the result');

    ZelTest::set_result($interp, "a\0b", 'volatile', 'binary');
    is(result_list($interp)->[0], "a\0b", 'Lang_SetBinaryResult keeps embedded zero bytes');

    ZelTest::sprintf_result($interp, 42, 'x');
    is(ZelTest::get_result($interp), '42:x', 'Mox_SprintfResult formats');
    ZelTest::sprintf_result($interp, 7, 'y' x 2000);
    is(length ZelTest::get_result($interp), 1023, 'and cuts the text at 1023 characters');
}

# Taking the list away.
{
    my $interp = ZelTest::interp_new();
    ZelTest::append_element($interp, 'a');
    my $list = result_list($interp);
    my $taken = ZelTest::result_arg($interp);
    is($taken, $list, 'Mox_ResultArg hands out the list itself');
    ok(!exists $interp->{_ZEL_RESULT_}, 'and the record has no result afterwards');
}

# Saving and restoring a result around other commands.
{
    my $interp = ZelTest::interp_new();
    ZelTest::append_element($interp, 'saved');
    ZelTest::append_arg($interp, [1]);
    my $before = Internals::SvREFCNT(%$interp);
    my $saved = ZelTest::save_result($interp);
    is_deeply(result_list($interp), [], 'LangSaveResult empties the result');
    is(Internals::SvREFCNT(%$interp), $before + 1, 'and holds the record');
    ZelTest::set_result($interp, 'other', 'static');
    ZelTest::number_results($interp, 'int', 1, 9);
    ZelTest::restore_result($interp, $saved);
    is_deeply(result_list($interp), ['saved', [1]], 'LangRestoreResult gives the saved list back');
    is(Internals::SvREFCNT(%$interp), $before, 'and lets go of the record');
}

# Misuse is a panic; the list is emptied first unless appending.
for my $case (
    ['Mox_IntResults', 'ZelTest::number_results($i, "int", 0)', "No results\n", 0],
    ['Mox_IntResults appending', 'ZelTest::number_results($i, "int", 1)', "No results\n", 1],
    ['Mox_DoubleResults', 'ZelTest::number_results($i, "double", 0)', "No results\n", 0],
    ['Mox_ArgResult', 'ZelTest::arg_result($i, 0, "null")', "Watch result\n", undef],
    ['a result of the wrong kind', '$i->{_ZEL_RESULT_} = "x"; ZelTest::get_result($i)',
        "_ZEL_RESULT_ not an array reference x\n", undef],
) {
    my ($name, $call, $message, $left) = @$case;
    my ($status, $out, $err) = run_perl(qq{
        use ZelTest; my \$i = ZelTest::interp_new(); ZelTest::append_element(\$i, 'old');
        eval { $call }; print \$@;
        print ref \$i->{_ZEL_RESULT_} ? "left " . scalar(\@{ \$i->{_ZEL_RESULT_} }) : '';
        \%\$i = ();});
    like($out, qr/^Mox_Panic at /, "$name: Mox_Panic");
    is($err, $message, "$name: the message");
    like($out, qr/left $left$/, "$name: $left element(s) left") if defined $left;
}

done_testing;
