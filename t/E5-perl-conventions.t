# What a Perl user expects of the module: errors of the .pm layer name the
# caller's file and line, and names are exported on request.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempdir);
use ZelTestSupport qw(run_program perl_includes);

my $dir = tempdir(CLEANUP => 1);
open my $fh, '>', "$dir/app.pl" or die;
print $fh <<'PERL';
use Zel;
my $mw = Zel::MainWindow->new;
sub tryit { my ($code) = @_; eval { $code->(); 1 } ? print "no error\n" : print $@ }
tryit(sub { $mw->Frame(-foo => 1) });
tryit(sub { Zel::MainWindow->new(-foo => 1) });
tryit(sub { $mw->Toplevel(-width => 'wide') });
tryit(sub { $mw->Button(-text => 'OK', -state => 'up') });
tryit(sub { Zel::SplitString('{a b') });
tryit(sub { $mw->Frame->Frame(-bar => 2) });
$mw->Frame(-foo => 1);
PERL
close $fh;

my ($status, $out, $err) = run_program('sh', '-c', 'cd "$1" && shift && exec "$@"', 'sh', $dir,
                                       $^X, perl_includes(), 'app.pl');
is($out, join('', 'unknown option "-foo" at app.pl line 4.', "\n",
                  'unknown option "-foo" at app.pl line 5.', "\n",
                  'bad screen distance "wide" at app.pl line 6.', "\n",
                  'bad state value "up": must be normal, active, or disabled at app.pl line 7.', "\n",
                  'unmatched open brace in list at app.pl line 8.', "\n",
                  'unknown option "-bar" at app.pl line 9.', "\n"),
   'each error names the line of the script');
is($err, "unknown option \"-foo\" at app.pl line 10.\n", 'and so does the one that ends it');
isnt($status, 0, 'which fails');

subtest 'exports' => sub {
    package Tags;
    use Zel qw(:DEFAULT :eventtypes :colors DoOneEvent timeofday);
    main::is(DONT_WAIT(), Zel::DONT_WAIT(), ':eventtypes gives the event flags');
    main::is(ALL_EVENTS(), Zel::ALL_EVENTS(), 'all of them');
    main::is(NORMAL_BG(), Zel::NORMAL_BG(), ':colors the colour names');
    main::ok(defined &Tags::MainLoop && defined &Tags::DoOneEvent && defined &Tags::timeofday,
             'MainLoop, DoOneEvent and timeofday by name');
    main::is(DoOneEvent(DONT_WAIT), 0, 'DoOneEvent works as imported');
    package Default;
    use Zel;
    main::ok(defined &Default::MainLoop, 'MainLoop is the default export');
    main::ok(!defined &Default::DoOneEvent && !defined &Default::DONT_WAIT, 'and the only one');
};

done_testing;
