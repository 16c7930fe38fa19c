# A module's option table configured from Perl values: the given words
# first, then the option database, then the table's defaults; options
# reported back; what the widget holds released.
use strict;
use warnings;
use Test::More;
use B ();
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;

my $ANCHOR_SW = 5;
my $ARGV_ONLY = 1;

# No user's defaults file may reach the database.
$ENV{HOME} = "$FindBin::Bin";

my $app = ZelTest::config_app('demo', 'Demo');
my $button = ZelTest::config_child($app, '.b', 'b', 'Button');

sub configure {
    my ($win, $flags, @words) = @_;
    my ($code, $result, $info) = ZelTest::config_set($win, $flags, @words);
    return {code => $code, result => $result, info => $info};
}

ZelTest::option_add($app, '*Button.background', 'blue', 60);
ZelTest::option_add($app, '*b.count', '3', 60);

subtest 'words, then the database, then the defaults' => sub {
    my $out = configure($button, 0, -ratio => 2.5);
    is($out->{code}, 0, 'configured') or diag explain $out;
    my $f = ZelTest::config_fields($button);
    is($f->{ratio}, 2.5, 'a number from Perl');
    is($f->{background}, 'blue', 'the database beats the default');
    is($f->{count}, 3, 'a database text becomes a number');
    is($f->{borderWidth}, 2, 'the default where the database has nothing');
    is($f->{text}, undef, 'no default, no value');

    $out = configure($button, 0, -bg => 'red', -count => 7);
    is($out->{code}, 0, 'configured again');
    $f = ZelTest::config_fields($button);
    is($f->{background}, 'red', '-bg reaches -background through its synonym, beating the database');
    is($f->{count}, 7, 'a word beats the database');
};

subtest 'option names' => sub {
    my $out = configure($button, $ARGV_ONLY, background => 'green', -anch => 'sw');
    is($out->{code}, 0, 'configured');
    my $f = ZelTest::config_fields($button);
    is($f->{background}, 'green', '"background" without its dash');
    is($f->{anchor}, $ANCHOR_SW, 'an unambiguous abbreviation');

    $out = configure($button, 0, -b => 'red');
    is($out->{code}, 1, '"-b" fails');
    is_deeply($out->{result}, ['ambiguous option "-b"'], 'as ambiguous');
    $out = configure($button, 0, -class => 'Fancy');
    is($out->{code}, 0, '-class is taken outside the table');
    is_deeply($out->{result}, [], 'and leaves no complaint behind');
};

subtest 'a failing value names its option' => sub {
    my $out = configure($button, 0, -ratio => 0.25, -count => 'many');
    is($out->{code}, 1, 'fails');
    is_deeply($out->{result}, ["'many' isn't numeric"], "the converter's message");
    is_deeply($out->{info}, ['(processing "-count" option)'], 'the error information');
    is(ZelTest::config_fields($button)->{ratio}, 0.25, 'the option before it kept its value');

    $out = configure($button, 0, -bd => '1e20');
    is_deeply($out->{result}, ['bad screen distance "1e20"'], 'a distance too large for pixels');
    is_deeply($out->{info}, ['(processing "-borderwidth" option)'], 'named by its row');
};

subtest 'values that Perl keeps' => sub {
    our $watched = 'w';
    my @list = (1, 2);
    my $out = configure($button, $ARGV_ONLY, -value => \@list, -variable => \$watched,
                        -text => 'x');
    is($out->{code}, 0, 'configured') or diag explain $out;
    my $f = ZelTest::config_fields($button);
    is_deeply($f->{value}, [1, 2], 'a value is copied as it is');
    is($f->{variable}, \$watched, 'a variable is held by reference');

    $out = configure($button, $ARGV_ONLY, -text => undef, -value => undef);
    is($out->{code}, 0, 'undefined values');
    $f = ZelTest::config_fields($button);
    is($f->{text}, undef, 'clear a null-allowed text');
    is($f->{value}, undef, 'and a null-allowed value');
};

subtest 'reporting' => sub {
    configure($button, $ARGV_ONLY, -count => 4, -variable => \our $shown, -text => undef);
    my ($code, $result) = ZelTest::config_info($button, '-count');
    is($code, 0, 'info of one option');
    is_deeply($result, ['-count', 'count', 'Count', '0', 4], 'its five elements');
    (undef, $result) = ZelTest::config_info($button, '-bg');
    is_deeply($result, ['-background', 'background', 'Background', 'white', 'white'],
              'a synonym describes the option it stands for');
    (undef, $result) = ZelTest::config_info($button, '-text');
    is_deeply($result, ['-text', 'text', 'Text', undef, undef],
              'missing texts and values are undefined');

    (undef, $result) = ZelTest::config_info($button);
    is(scalar @$result, 11, 'every row with a name');
    is_deeply($result->[3], ['-bg', 'background'], 'a synonym row as a pair');
    is_deeply($result->[6], ['-count', 'count', 'Count', '0', 4], 'a row as its five');

    ($code, $result) = ZelTest::config_value($button, '-count');
    is_deeply([$code, $result], [0, [4]], 'the value of an option');
    (undef, $result) = ZelTest::config_value($button, 'variable');
    is($result->[0], \$shown, 'a variable is reported by reference');
    ($code, $result) = ZelTest::config_value($button, '-nope');
    is_deeply([$code, $result], [1, ['unknown option "-nope"']], 'an unknown option');
};

subtest 'callbacks' => sub {
    my $code = sub { 'called' };
    my $out = configure($button, $ARGV_ONLY, -command => $code);
    is($out->{code}, 0, 'configured');
    my (undef, $result) = ZelTest::config_value($button, '-command');
    isa_ok($result->[0], 'Zel::Callback', 'the reported command');
    is(ZelTest::config_fields($button)->{command}, $result->[0], 'is the one the widget holds');
};

subtest 'FreeOptions releases what was got' => sub {
    my $held = [];
    our $var;
    my $code = sub { 'freed' };
    my $varRefs = Internals::SvREFCNT($var);
    my $codeRefs = B::svref_2object($code)->REFCNT;
    configure($button, $ARGV_ONLY, -value => $held, -variable => \$var, -text => 't',
              -command => $code);
    is(Internals::SvREFCNT($var), $varRefs + 1, 'the widget holds the variable');
    cmp_ok(B::svref_2object($code)->REFCNT, '>', $codeRefs, 'and the code of its command');
    ZelTest::config_free($button);
    my $f = ZelTest::config_fields($button);
    is($f->{text}, undef, 'the text is gone');
    is($f->{background}, undef, 'and the background');
    is($f->{value}, undef, 'the value is released');
    is($f->{variable}, undef, 'the variable is released');
    is(Internals::SvREFCNT($var), $varRefs, 'and no longer held');
    is($f->{command}, undef, 'the command is released');
    is(B::svref_2object($code)->REFCNT, $codeRefs, 'and its code no longer held');
    is($f->{count}, 4, 'numbers stay');
};

ok(!ZelTest::option_dead($app), 'the database goes with the main window');

done_testing();
