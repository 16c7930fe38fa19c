# Under perl -T a script sent to another application of the process
# reaches that application's main window, tainted, at its method
# Receive; what Receive returns comes back to the sender as one text
# (a send to the sender itself keeps its values), and what it dies with
# as the sender's error.  An application that destroys itself while
# receiving still answers, and its name is gone.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTestSupport qw(perl_includes);

my $child = <<'EOF';
use strict; use warnings;
use ZelTest; use Scalar::Util ();
package Receiver {
    sub Receive {
        my ($w, $script) = @_;
        die "refused: $script\n" if $script =~ /^die/;
        if ($script eq 'quit') {
            ZelTest::op('destroy', $w->{main});
            return 'bye';
        }
        return ($w->{label}, $script, Scalar::Util::tainted($script) ? 'tainted' : 'clean');
    }
}
my $app = eval { ZelTest::new_app('app') } or do { print "no main window: $@"; exit 0 };
my %w;
for my $label (qw(first second dashed)) {
    my $main = $label eq 'first' ? $app : ZelTest::new_app($label eq 'dashed' ? '-dashed' : 'app');
    $w{$label} = bless ZelTest::widget($main), 'Receiver';
    $w{$label}{label} = $label;
    $w{$label}{main} = $main;
}
# The first line of a message, without Perl's place.
sub first_line { $_[0] =~ s/\n.*//sr =~ s/ at -e line \d+\.$//r }
sub outcome {
    my @result = eval { Zel::send(@_) };
    return $@ ne '' ? "error: " . first_line($@) : "ok: " . join('|', @result);
}
print "to app: ", outcome($w{second}, 'app', 'one', 'two'), "\n";
print "to app #2: ", outcome($w{first}, 'app #2', 'three'), "\n";
print "to itself: ", outcome($w{first}, 'app', 'self'), "\n";
print "dashed: ", outcome($w{first}, '--', '-dashed', 'odd'), "\n";
print "async: ", outcome($w{first}, '-async', 'app #2', 'later'), "\n";
{
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, first_line($_[0]) };
    print "dies: ", outcome($w{first}, 'app #2', 'die', 'now'), "\n";
    print "dies and warns: ", join(', ', @warnings), "\n";
}
print "quits: ", outcome($w{first}, 'app #2', 'quit'), "\n";
print "gone: ", outcome($w{first}, 'app #2', 'three'), "\n";
EOF

open(my $from, '-|', $^X, '-T', perl_includes(), '-e', $child) or die "perl -T: $!";
my $out = do { local $/; <$from> };
close $from;
plan skip_all => $out if $out =~ /^no main window: .*is not implemented yet/;
is($?, 0, 'the tainted child runs');

my @lines = split /^/, $out;
is_deeply(\@lines, [
        "to app: ok: first one two tainted\n",
        "to app #2: ok: second three tainted\n",
        "to itself: ok: first|self|tainted\n",
        "dashed: ok: dashed odd tainted\n",
        "async: ok: second later tainted\n",
        "dies: error: refused: die now\n",
        "dies and warns: Lang_GetErrorInfo not implemented, Lang_GetErrorCode not implemented\n",
        "quits: ok: bye\n",
        "gone: error: no application named \"app #2\"\n",
    ], 'each send reaches the application of its name, and its answer comes back');

done_testing;
