package ZelTestSupport;

# Helpers shared by the Perl tests: running a separate perl with the
# toolkit's build on its path, for what must happen in a fresh process
# (a boot that fails, a module loaded without the main module), and
# programs under valgrind.

use strict;
use warnings;
use Exporter 'import';
use File::Temp qw(tempfile);
use File::Spec;
use FindBin;

our @EXPORT_OK = qw(run_program run_perl perl_includes capture_stderr have_valgrind
                    under_valgrind lost_blocks slurp resident_kb growth_kb perl_under_valgrind);

my $top = File::Spec->rel2abs("$FindBin::Bin/..");

sub perl_includes {
    return map { "-I$top/$_" } qw(blib/lib blib/arch t/lib build/t/arch);
}

# run_program(@command) -> ($status, $stdout, $stderr)
# $status is the wait status: a crash shows as a signal in its low bits.
sub run_program {
    my @command = @_;
    my (undef, $out) = tempfile(UNLINK => 1);
    my (undef, $err) = tempfile(UNLINK => 1);
    my $pid = fork // die "fork: $!";
    if ($pid == 0) {
        open STDOUT, '>', $out or die;
        open STDERR, '>', $err or die;
        exec @command;
        die "exec: $!";
    }
    waitpid $pid, 0;
    my $status = $?;
    return ($status, slurp($out), slurp($err));
}

# run_perl($code, @args) -> ($status, $stdout, $stderr), as run_program.
sub run_perl {
    my ($code, @args) = @_;
    return run_program($^X, perl_includes(), '-e', $code, @args);
}

sub have_valgrind {
    return system('valgrind --version >/dev/null 2>&1') == 0;
}

# under_valgrind(\@options, @command) -> ($status, $stdout, $stderr, $report)
# Runs a command under valgrind with the options given; a memory error
# makes it exit with status 99.  $report is what valgrind found ('' when
# nothing).
sub under_valgrind {
    my ($options, @command) = @_;
    my (undef, $log) = tempfile(UNLINK => 1);
    my @result = run_program('valgrind', '-q', '--error-exitcode=99', "--log-file=$log",
                             @$options, @command);
    return (@result, slurp($log));
}

# perl_under_valgrind($code) -> ($status, $stdout, $stderr, $report)
# Runs a Perl program with the toolkit's build on its path under valgrind,
# which reports definitely lost blocks without counting them as errors.
sub perl_under_valgrind {
    my ($code) = @_;
    my ($fh, $script) = tempfile(SUFFIX => '.pl', UNLINK => 1);
    print $fh $code;
    close $fh;
    return under_valgrind(['--leak-check=full', '--show-leak-kinds=definite',
                           '--errors-for-leak-kinds=none'], $^X, perl_includes(), $script);
}

# The records of a valgrind report about blocks lost whose stacks match
# $pattern, joined; '' when there are none.
sub lost_blocks {
    my ($report, $pattern) = @_;
    return join '', grep { /lost/ && /$pattern/ } split /^==\d+== \n/m, $report;
}

# resident_kb() -> the process's resident memory in KB, or undef where
# /proc/self/statm cannot be read.
sub resident_kb {
    open my $fh, '<', '/proc/self/statm' or return;
    my (undef, $pages) = split ' ', <$fh>;
    return $pages * 4;
}

# growth_kb($code, $warm, $count) -> how many KB the resident memory grew
# while $code->($count) ran, after $code->($warm) warmed up; undef where
# it cannot be read.
sub growth_kb {
    my ($code, $warm, $count) = @_;
    return undef unless defined resident_kb();
    $code->($warm);
    my $before = resident_kb();
    $code->($count);
    return resident_kb() - $before;
}

# capture_stderr($code) -> ($result, $error, $stderr)
# Runs $code in an eval with the standard error (the descriptor, so that
# what C code writes is caught too) sent to a file.
sub capture_stderr {
    my ($code) = @_;
    my (undef, $file) = tempfile(UNLINK => 1);
    open(my $saved, '>&', \*STDERR) or die "dup: $!";
    open(STDERR, '>', $file) or die "$file: $!";
    my $result = eval { $code->() };
    my $error = $@;
    open(STDERR, '>&', $saved) or die "restore: $!";
    return ($result, $error, slurp($file));
}

# The file's bytes.
sub slurp {
    my ($file) = @_;
    open my $fh, '<:raw', $file or die "$file: $!";
    local $/;
    return scalar <$fh>;
}

1;
