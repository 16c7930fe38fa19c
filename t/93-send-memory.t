# The unit tests of the send channel's texts run again under valgrind
# when it is installed: texts cut short or without their last zero byte,
# and the host list the platform never fills in, must leave a clean
# report, not only a passing one.  A walk one byte past the end of what
# the platform returned, or a decision on an output it never set, passes
# a plain run and shows only here.
#
# So do the registrations of applications: one whose application goes,
# through its main window or, at the end of the process, through its
# interpreter, is freed then, or by the last holder of a sent script;
# none may be lost or read after it was freed.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(have_valgrind under_valgrind lost_blocks perl_includes);

my $dir = "$FindBin::Bin/../build/tests/send";
my @programs = map { "$dir/$_" } qw(send_test send_app_test);
plan skip_all => "the unit tests are not built in $dir" if grep { !-x } @programs;
plan skip_all => 'valgrind is not installed' unless have_valgrind();

# Blocks the application-name code allocated, or last held.
my $names_code = qr/appname\.cpp|Zel_SetAppName/;
my @leak_check = ('--leak-check=full', '--show-leak-kinds=definite',
                  '--errors-for-leak-kinds=none');

for my $program (@programs) {
    my $name = ($program =~ m{([^/]+)$})[0];
    my ($status, $output, $errors, $report) = under_valgrind(\@leak_check, $program);
    is($status, 0, "$name passes under valgrind, without a memory error")
        or diag $output, $errors, $report;
    is(lost_blocks($report, $names_code), '', "and loses no registration");
}

my $apps = <<'PERL';
use strict;
use warnings;
use ZelTest;
my $gone = ZelTest::new_app('app');
my $renamed = ZelTest::new_app('app');
ZelTest::set_app_name($renamed, 'other');
my $kept = ZelTest::new_app('app');
ZelTest::op('destroy', $gone);
print join(',', sort(ZelTest::interp_names($kept))), "\n";
PERL
{
    local $ENV{PERL_DESTRUCT_LEVEL} = 2;
    my ($status, $output, $errors, $report) =
        under_valgrind(\@leak_check, $^X, perl_includes(), '-e', $apps);
    is($status, 0, 'applications left to the end of the process pass under valgrind')
        or diag $errors, $report;
    is($output, "app #2,other\n", 'with the names of those not destroyed');
    is(lost_blocks($report, $names_code), '', 'and no registration lost');
}

done_testing;
