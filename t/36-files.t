# Streams for the toolkit's file readers and writers, and the stream of a
# Perl file handle.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Spec;
use File::Temp qw(tempdir);
use ZelTest;

my $ip = ZelTest::interp_new();
my $dir = tempdir(CLEANUP => 1);

sub slurp {
    open my $fh, '<', $_[0] or die "$_[0]: $!";
    local $/;
    return scalar <$fh>;
}

# Writing, reading, seeking.
my ($out, $message) = ZelTest::open_file($ip, "$dir/f", 'w');
ok($out, 'a stream opens for writing');
is(ZelTest::write_file($out, "hello\0world", -1), 5, 'a count of -1 writes up to the NUL');
is(ZelTest::write_file($out, 'abc', 2), 2, 'a count writes that many bytes');
is(ZelTest::close_file($ip, $out), 0, 'closing gives 0');
is(slurp("$dir/f"), 'helloab', 'what was written');

my ($in) = ZelTest::open_file($ip, "$dir/f", 'r');
is(ZelTest::read_file($in, 3), 'hel', 'reading gives up to the count');
is(ZelTest::seek_file($in, 1, 0), 1, 'seeking from the start gives the position');
is(ZelTest::read_file($in, 2), 'el', 'and reading goes on from there');
is(ZelTest::seek_file($in, -2, 2), 5, 'seeking from the end');
is(ZelTest::read_file($in, 10), 'ab', 'reads what is left');
ZelTest::close_file($ip, $in);

my ($none, $why) = ZelTest::open_file($ip, "$dir/none", 'r');
is($none, 0, 'a missing file gives no stream');
is($why, "Cannot open '$dir/none' in mode 'r'", 'and the message');
is(ZelTest::posix_error($ip), 'No such file or directory', "the runtime's text of the error");

# A name is a file name and nothing else: no command ever runs.
{
    my $cwd = File::Spec->rel2abs('.');
    chdir $dir or die;
    my ($pipe) = ZelTest::open_file($ip, '|touch ran', 'w');
    ok($pipe, 'a name with a pipe sign opens');
    ZelTest::close_file($ip, $pipe) if $pipe;
    ok(-e '|touch ran', 'a file of exactly that name');
    ok(!-e 'ran', 'and nothing ran');
    my ($back) = ZelTest::open_file($ip, 'touch ran2 |', 'r');
    is($back, 0, 'a trailing pipe sign is part of a name that does not exist');
    ok(!-e 'ran2', 'and nothing ran either');
    chdir $cwd or die;
}

# Paths.
is(ZelTest::join_path(qw(a b c)), 'a/b/c', 'three texts joined');
is(ZelTest::join_path('a'), 'a', 'one text unchanged');
is(ZelTest::join_path(), '', 'none gives the empty text');
is(ZelTest::translate_file_name($ip, '~/x y'), '~/x y', 'file names are not expanded');

# The stream of a Perl file handle, as Zel::GetFILE validates it.
{
    open my $fh, '<', "$dir/f" or die;
    {
        local *Zel::GetFILE;
        my ($status, $result) = ZelTest::get_open_file($ip, $fh, 0);
        is_deeply([$status, $result], [1, "Cannot get file from $fh"], 'no Zel::GetFILE, no stream');
    }

    # The toolkit's own Zel::GetFILE takes a handle's name as well.
    my ($by_name, $why) = ZelTest::get_open_file($ip, 'STDIN', 0);
    is_deeply([$by_name, $why], [0, ''], 'a handle given by its name');

    no warnings 'redefine';
    local *Zel::GetFILE = sub { my ($handle, $writing) = @_; fileno($handle) // -1 };
    my ($ok, undef, $stream) = ZelTest::get_open_file($ip, $fh, 0);
    is($ok, 0, 'a handle Zel::GetFILE accepts');
    is(ZelTest::read_file($stream, 5), 'hello', 'gives a stream that reads it');

    open my $w, '>', "$dir/g" or die;
    my (undef, undef, $wstream) = ZelTest::get_open_file($ip, $w, 1);
    ZelTest::write_file($wstream, 'xyz', 3);
    ZelTest::flush_stream($wstream);
    is(slurp("$dir/g"), 'xyz', 'a handle for writing gives a stream that writes it');

    my @refused = ZelTest::get_open_file($ip, $fh, 1);
    is_deeply([@refused[0, 1]], [1, "Cannot get file from $fh"], 'a reading handle has no stream for writing');
    @refused = ZelTest::get_open_file($ip, 'nonsense', 0);
    is_deeply([@refused[0, 1]], [1, 'Cannot get file from nonsense'], 'nor has a plain text');

    local *Zel::GetFILE = sub { die "refused\n" };
    my @died = ZelTest::get_open_file($ip, $fh, 0);
    is_deeply([@died[0, 1]], [1, "refused\n"], 'a Zel::GetFILE that dies gives its message');
    is($@, '', 'and leaves no Perl error behind');
}

done_testing;
