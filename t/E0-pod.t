# The documentation of lib/ runs and is well formed.  Every .pm and .pod
# under lib/ follows these rules, which this test holds it to; later
# modules write their POD to them:
#
# - podchecker finds no error in it, and every .pm has POD.
# - Its SYNOPSIS is a whole program (it says "use Zel" itself) that runs
#   headless as it stands, exits with status 0 and writes nothing to the
#   standard error.
# - Other runnable examples are the verbatim paragraphs that follow a
#   "=for zel-runnable" line, up to the next paragraph of another kind.
#   Each runs the same way as a program of its own, after
#       use strict; use warnings; use Zel; my $mw = Zel::MainWindow->new;
# - Where a program has no timer that ends its main loop, the test's own
#   ends it: MainLoop destroys each main window that has no timer pending
#   2 seconds after it starts (t/lib/ZelPodRun.pm).  So a synopsis may end
#   with MainLoop alone; one with a timer ends itself.
# - A program that dies with "... is not implemented yet" shows what is not
#   built yet: it is skipped, with the message, until it is.
# Programs run in an empty directory of their own, for the files they write.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Find;
use File::Temp qw(tempdir);
use Pod::Checker;
use ZelTestSupport qw(run_program perl_includes);

my $lib = "$FindBin::Bin/../lib";
my @files;
find({wanted => sub { push @files, $File::Find::name if /\.(?:pm|pod)\z/ }, no_chdir => 1},
     $lib);
@files = sort @files;

my $PREAMBLE = "use strict; use warnings; use Zel; my \$mw = Zel::MainWindow->new;\n";

# The paragraphs of a file's POD, each with the head it stands under.
sub paragraphs {
    my ($file) = @_;
    open my $fh, '<', $file or die "$file: $!";
    my $text = do { local $/; <$fh> };
    my ($inPod, $head, @out) = (0, '');
    for my $para (split /\n[ \t]*\n/, $text) {
        $para =~ s/\A\n+//;
        if ($para =~ /\A=(\w+)/) {
            $inPod = $1 ne 'cut';
            $head = $1 =~ /\Ahead\d\z/ ? ($para =~ /\A=\w+\s+(.*)/s)[0] : $head;
        }
        push @out, [$head, $para] if $inPod;
    }
    return @out;
}

# A verbatim block without its common indentation.
sub unindent {
    my @lines = split /\n/, join("\n\n", @_);
    my ($indent) = sort { length $a <=> length $b } map { /\A(\s+)\S/ ? $1 : () } @lines;
    $indent //= '';
    s/\A\Q$indent\E// for @lines;
    return join("\n", @lines) . "\n";
}

# The programs of a file: [name, code].
sub programs {
    my ($file) = @_;
    my (@programs, @synopsis, $example, $count);
    for my $p (paragraphs($file)) {
        my ($head, $para) = @$p;
        my $verbatim = $para =~ /\A[ \t]/;
        if ($example && !$verbatim) {
            push @programs, ["example " . ++$count, $PREAMBLE . unindent(@$example)];
            undef $example;
        }
        push @$example, $para if $example && $verbatim;
        push @synopsis, $para if $head eq 'SYNOPSIS' && $verbatim;
        $example = [] if $para =~ /\A=for\s+zel-runnable\b/;
    }
    push @programs, ["example " . ++$count, $PREAMBLE . unindent(@$example)] if $example && @$example;
    unshift @programs, ['SYNOPSIS', unindent(@synopsis)] if @synopsis;
    return @programs;
}

my $ran = 0;
for my $file (@files) {
    (my $name = $file) =~ s{\A\Q$lib\E/}{};

    my $checker = Pod::Checker->new(-warnings => 1);
    open my $null, '>', '/dev/null' or die;
    $checker->parse_from_file($file, $null);
    ok($checker->num_errors == 0, "$name: podchecker finds no error")
        or diag `podchecker $file 2>&1`;
    isnt($checker->num_errors, -1, "$name has POD") if $name =~ /\.pm\z/;

    for my $program (programs($file)) {
        my ($what, $code) = @$program;
        my $dir = tempdir(CLEANUP => 1);
        open my $fh, '>', "$dir/program.pl" or die;
        print $fh $code;
        close $fh;
        my ($status, $out, $err) = run_program('sh', '-c', 'cd "$1" && shift && exec "$@"', 'sh',
                                               $dir, $^X, perl_includes(), '-MZelPodRun',
                                               'program.pl');
        SKIP: {
            skip("$name $what: $1", 1) if $err =~ /^(.*is not implemented yet)/m;
            $ran++;
            ok($status == 0 && $err eq '', "$name: the $what runs")
                or diag "status $status\n$err\n--- program:\n$code";
        }
    }
}
ok($ran >= 10, "ran the synopses and examples of lib/");
diag "ran $ran synopses and examples of " . scalar(@files) . " files under lib/";

done_testing;
