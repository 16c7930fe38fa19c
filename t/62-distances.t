# Screen distances against the size of the platform's screen: the units
# c, i, m and p, pixels rounded half away from zero, and distances whose
# pixel count does not fit an int refused.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(capture_stderr);

# Until the platform port and the core provide what a main window needs,
# the stand-ins panic with "... is not implemented yet".
my ($main, $error, $stderr) = capture_stderr(sub { ZelTest::new_app('distances') });
if (!$main) {
    plan skip_all => "a main window needs $stderr" if $stderr =~ /is not implemented yet/;
    BAIL_OUT("no main window: $error$stderr");
}

my ($width, $mwidth) = ZelTest::config_screen($main);
ok($width > 0 && $mwidth > 0, "the screen is $width pixels, $mwidth mm wide");
my $perMM = $width / $mwidth;

sub rounded { my ($x) = @_; return int($x < 0 ? $x - 0.5 : $x + 0.5) }

for my $case (['2c', 20], ['1i', 25.4], ['10m', 10], ['72p', 72 * 25.4 / 72], ['3 m ', 3]) {
    my ($text, $mm) = @$case;
    is_deeply([ZelTest::config_pixels($main, $text)], [0, rounded($mm * $perMM)],
              "\"$text\" in pixels");
    my ($code, $got) = ZelTest::config_mm($main, $text);
    ok($code == 0 && abs($got - $mm) < 1e-9, "\"$text\" is $mm mm");
}
is_deeply([ZelTest::config_pixels($main, '-0.5')], [0, -1], '-0.5 rounds away from zero');
is_deeply([ZelTest::config_pixels($main, '0.4')], [0, 0], '0.4 rounds to 0');
my ($code, $mm) = ZelTest::config_mm($main, $width);
ok($code == 0 && abs($mm - $mwidth) < 1e-9, 'the screen width in pixels is its width in mm');
for my $bad ('1e20', '1x', '', '2 c x') {
    is_deeply([ZelTest::config_pixels($main, $bad)], [1, "bad screen distance \"$bad\""],
              "\"$bad\" is refused");
}
is_deeply([ZelTest::config_mm($main, '1e20')], [1, 'bad screen distance "1e20"'],
          'in millimetres too');

done_testing();
