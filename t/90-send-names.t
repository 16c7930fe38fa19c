# Application names: unique among the applications of the process, even
# though the platform keeps no registry; listed as "winfo interps" lists
# them; given up when the main window goes.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

my ($first, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('app') });
if (!$first) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

sub name_of { ZelTest::info($_[0])->{name} }
sub destroy { ZelTest::op('destroy', $_[0]) }

my $second = ZelTest::new_app('app');
my $third = ZelTest::new_app('app');

subtest 'the same name asked for three times' => sub {
    is(name_of($first), 'app', 'the first gets the name');
    is(name_of($second), 'app #2', 'the second gets " #2"');
    is(name_of($third), 'app #3', 'the third gets " #3"');
    is_deeply([ZelTest::interp_names($first)], ['app #3', 'app #2', 'app'],
        'all are listed, newest first');
    is_deeply([ZelTest::interp_names($third)], [ZelTest::interp_names($first)],
        'whichever application asks');
};

subtest 'a destroyed main window frees its name' => sub {
    destroy($second);
    is_deeply([ZelTest::interp_names($first)], ['app #3', 'app'], 'no longer listed');
    my $again = ZelTest::new_app('app');
    is(name_of($again), 'app #2', 'the next application of that name takes it');
    destroy($first);
    my $plain = ZelTest::new_app('app');
    is(name_of($plain), 'app', 'so does the plain name');
    is_deeply([sort(ZelTest::interp_names($plain))], ['app', 'app #2', 'app #3'],
        'three names again');
    destroy($_) for $again, $plain;
};

subtest 'renaming' => sub {
    my $other = ZelTest::new_app('other');
    is(ZelTest::set_app_name($third, 'fresh'), 'fresh', 'a free name is taken as asked');
    is_deeply([ZelTest::interp_names($third)], ['other', 'fresh'],
        'the old name is given up');
    is(ZelTest::set_app_name($third, 'other'), 'other #2',
        'a taken name gives the name actually registered');
    is(ZelTest::set_app_name($third, 'other #2'), 'other #2',
        'renaming to its own name keeps it');
    is(ZelTest::set_app_name($other, 'other'), 'other', 'and so for the older one');
    destroy($_) for $other, $third;
    is(ZelTest::num_main_windows(), 0, 'every application is gone');
};

done_testing;
