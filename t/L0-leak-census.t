# The leak checker's census and check from Perl: what appeared since the
# census is reported as "new" during the walk, what went as "old" after
# it, a head taken again by a live value under neither label, and the two
# counts differ by the net change.  The reports of a child process are
# the whole of its standard error, so they can be read exactly.
use strict;
use warnings;
no warnings 'portable';    # hex() of 64-bit addresses
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(run_perl capture_stderr);
use Zel;

# (label, address, type, rendering) of each report, in order; undef when
# the text holds anything else.
sub reports {
    my ($text) = @_;
    my @reports;
    while ($text =~ /\G(new|old) \(1\):\n 0 0x([0-9a-f]+) +(\S+) f=[0-9a-f]{8} (.*)\n/gc) {
        push @reports, [$1, hex $2, $3, $4];
    }
    return (pos($text) // 0) == length $text ? \@reports : undef;
}

sub labels_at {
    my ($reports, $address) = @_;
    return [map { $_->[0] } grep { $_->[1] == $address } @$reports];
}

my ($status, $stdout, $stderr) = run_perl(<<'CHILD');
use strict;
use warnings;
use Zel;
use ZelTest;
use Scalar::Util qw(refaddr);
my @stay = ('alive at both');
my @gone = map { "gone $_" } 1 .. 3;
my @recycled = ('census value');
my @before = map { refaddr(\$_) } @stay, @gone;
my $noted = Leak::NoteSV(my $handle);
my @new = map { "new probe $_" } 1 .. 3;
my ($was, $now) = ZelTest::leak_recycle(\@recycled);
@gone = ();
my $found = Leak::CheckSV($handle);
print join(' ', $noted, $found, $was, $now, @before, map { refaddr(\$_) } @new), "\n";
CHILD
is($status, 0, 'the child ran') or diag $stderr;
my ($noted, $found, $was, $now, $stay, @addresses) = split ' ', $stdout;
my @gone = splice @addresses, 0, 3;
my @new = @addresses;
my $reports = reports($stderr);
ok($reports, 'the standard error holds only reports') or diag $stderr;
$reports ||= [];

subtest 'values made since the census' => sub {
    for my $i (0 .. 2) {
        my @at = grep { $_->[1] == $new[$i] } @$reports;
        is(scalar @at, 1, "probe $i is reported once");
        is_deeply($at[0], ['new', $new[$i], 'PV', 'new probe ' . ($i + 1) . '(1)'],
                  'under "new", with its dump line');
    }
    is_deeply(labels_at($reports, $stay), [], 'a value alive at both calls is not reported');
};

subtest 'values gone since the census' => sub {
    for my $address (@gone) {
        my @at = grep { $_->[1] == $address } @$reports;
        is_deeply(\@at, [['old', $address, 'FREE', '']],
                  'reported once under "old" as the free head it is now');
    }
    my ($last_new) = grep { $reports->[$_][0] eq 'new' } reverse 0 .. $#$reports;
    my ($first_old) = grep { $reports->[$_][0] eq 'old' } 0 .. $#$reports;
    ok(defined $first_old && $first_old > ($last_new // -1), 'after every "new" report');
};

subtest 'a head taken again' => sub {
    is($now, $was, 'the new value took the freed head');
    is_deeply(labels_at($reports, $was), [], 'is reported under neither label');
};

my $news = grep { $_->[0] eq 'new' } @$reports;
my $olds = grep { $_->[0] eq 'old' } @$reports;
is($found - $noted, $news - $olds, 'the counts differ by the net change');

subtest 'several tables at once' => sub {
    my (@first, @second, $first, $second);
    my (undef, undef, $text) = capture_stderr(sub {
        Leak::NoteSV($first);
        push @first, 'made after the first census';
        Leak::NoteSV($second);
        push @second, 'made after the second census';
        Leak::CheckSV($second);
        print STDERR "-- second done\n";
        Leak::CheckSV($first);
    });
    my ($of_second, $of_first) = split /^-- second done\n/m, $text;
    like($of_second, qr/made after the second census/, 'each check reports its own news');
    unlike($of_second, qr/made after the first census/, 'and not what the other census saw');
    like($of_first, qr/made after the first census/, 'the older census saw neither:');
    like($of_first, qr/made after the second census/, 'it reports both');
    for my $handle ($first, $second) {
        eval { Leak::CheckSV($handle) };
        like($@, qr/^Leak::CheckSV: \Q$handle\E is no census of Leak::NoteSV still to check at /,
             'each handle is consumed by its check');
    }
};

subtest 'the handle' => sub {
    my %holder;
    my $count = Leak::NoteSV($holder{handle});
    like($holder{handle}, qr/^[1-9]\d*$/, 'goes into the argument variable');
    ok($count > 0, 'and the count of live values comes back');
    my (undef, undef, undef) = capture_stderr(sub { Leak::CheckSV($holder{handle}) });
    eval { Leak::NoteSV('constant') };
    like($@, qr/^Modification of a read-only value attempted at /,
         'a constant cannot receive one');
    eval { Leak::CheckSV(12345) };
    like($@, qr/^Leak::CheckSV: 12345 is no census/, 'a made-up number is refused');
};

subtest 'usage' => sub {
    for my $case ([sub { Leak::NoteSV() }, 'Leak::NoteSV(obj)'],
                  [sub { Leak::NoteSV(my $a, my $b) }, 'Leak::NoteSV(obj)'],
                  [sub { Leak::CheckSV() }, 'Leak::CheckSV(obj)'],
                  [sub { Leak::CheckSV(1, 2) }, 'Leak::CheckSV(obj)'],
                  [sub { Leak::check_arenas(1) }, 'Leak::check_arenas()']) {
        my ($call, $usage) = @$case;
        eval { $call->() };
        like($@, qr/^Usage: \Q$usage\E at /, $usage);
    }
};

done_testing;
