# Hash tables, dynamic strings and preserve/release as a module uses them:
# the functions through the bound tables, lookups through the procedures
# the table record carries, entries and texts through their fields.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempfile);
use ZelTest;

{
    my ($buckets, @pairs) = ZelTest::hash_count_words(qw(b a b c a b));
    is($buckets, 4, 'three words fit the inline buckets');
    is_deeply({@pairs}, {a => 2, b => 3, c => 1}, 'entry values count the words');
    # "a", "b" and "c" hash to 97, 98 and 99: buckets 1, 2 and 3.
    is_deeply([@pairs[0, 2, 4]], [qw(a b c)], 'the walk goes by bucket');

    my @words = map { "w$_" } 1 .. 12;
    ($buckets, @pairs) = ZelTest::hash_count_words(@words, @words);
    is($buckets, 16, 'the twelfth word grows the table to 16 buckets');
    is_deeply({@pairs}, {map { $_ => 2 } @words}, 'every word is still found');
}

like(ZelTest::hash_stats(), qr/^0 entries in table, 4 buckets\n.*\naverage search distance for entry: 0\.0\z/s,
     'statistics of an empty table');
like(ZelTest::hash_stats(qw(a b)),
     qr/\nnumber of buckets with 1 entries: 2\n.*\naverage search distance for entry: 1\.0\z/s,
     'statistics of two entries in two buckets');

{
    my ($text, $inline) = ZelTest::dstring_concat('x' x 150, 'y' x 49);
    is($text, ('x' x 150) . ('y' x 49), '199 bytes appended');
    ok($inline, 'stay in the inline space');
    ($text, $inline) = ZelTest::dstring_concat('x' x 150, 'y' x 49, "\0");
    is($text, ('x' x 150) . ('y' x 49) . "\0", 'a 200th byte, even a NUL, is kept');
    ok(!$inline, 'and moves the text out');
}

{
    my (undef, $file) = tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDERR or die;
    open STDERR, '>', $file or die;
    eval { ZelTest::release_unheld() };
    my $error = $@;
    open STDERR, '>&', $saved or die;
    like($error, qr/^Mox_Panic at /, 'releasing an unheld record raises Mox_Panic');
    open my $fh, '<', $file or die;
    like(scalar <$fh>, qr/^Mox_Release couldn't find reference for 0x[0-9a-f]+\n\z/,
         'with the record\'s address on the standard error');
}

done_testing();
