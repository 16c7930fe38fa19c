# Entries made, edited and destroyed many times leave the process's memory
# flat; under valgrind (when it is installed) a few hundred of them leak
# nothing of the kit or the entry, and the awkward moments read no freed
# memory and nothing outside a value: a scroll command that destroys its
# entry, a variable whose store destroys it, destruction with a blink
# timer and a redraw pending, and an entry with an empty text variable in
# a window 5 pixels wide.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::Entry;
use ZelTestSupport qw(have_valgrind perl_under_valgrind lost_blocks growth_kb);

# The life the loops give each entry: made with a variable and a scroll
# command, packed, edited, selected, drawn, given the focus and destroyed.
my $cycle = <<'PERL';
sub cycle {
    my ($mw, $n) = @_;
    for my $i (1 .. $n) {
        my $text = "entry $i";
        my $e = $mw->Entry(-textvariable => \$text, -xscrollcommand => sub { $i },
                           -show => $i % 2 ? '*' : undef);
        $e->pack(-side => 'top');
        $e->insert('end', ' and more text than fits' x 2);
        $e->selection('range', 2, 'end');
        $e->icursor(3);
        Zel::focus($e, '-force');
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $e->delete(0, 4);
        $e->xview('end');
        $text = 'again';
        1 while Zel::DoOneEvent(Zel::DONT_WAIT());
        $e->destroy;
    }
    1 while Zel::DoOneEvent(Zel::DONT_WAIT());
}
PERL
eval $cycle;
die $@ if $@;

subtest 'ten thousand entries' => sub {
    my $mw = Zel::MainWindow->new(-width => 200, -height => 100);
    my $grown = growth_kb(sub { cycle($mw, @_) }, 2000, 10_000);
    plan skip_all => 'no /proc/self/statm' unless defined $grown;
    cmp_ok($grown, '<', 512, "memory stays flat (grew by $grown KB)");
    $mw->destroy;
};

subtest 'under valgrind' => sub {
    plan skip_all => 'valgrind is not installed' unless have_valgrind();
    my ($status, $out, undef, $report) =
        perl_under_valgrind("use strict; use warnings; use Zel; use Zel::Entry;\n" . $cycle . <<'PERL');
my $mw = Zel::MainWindow->new(-width => 200, -height => 100);
cycle($mw, 200);

# A scroll command that destroys its entry, inside the display pass.
my $doomed;
$doomed = $mw->Entry(-xscrollcommand => sub { $doomed->destroy });
$doomed->pack;
$doomed->insert(0, 'gone at idle time');
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print eval { $doomed->get; 1 } ? "alive\n" : "destroyed by its scroll command\n";

# A variable whose store destroys the entry, inside an insert.
package Killer {
    sub TIESCALAR { my ($class, $e) = @_; my $value = ''; bless [\$value, $e] }
    sub FETCH { ${$_[0][0]} }
    sub STORE { ${$_[0][0]} = $_[1]; ${$_[0][1]}->destroy if $_[1] =~ /kill/ }
}
my $victim;
tie my $deadly, 'Killer', \$victim;
$victim = $mw->Entry(-textvariable => \$deadly);
$victim->pack;
$victim->insert(0, 'kill');
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print eval { $victim->get; 1 } ? "alive\n" : "destroyed by its variable\n";

# Destroyed with the blink timer and a redraw pending.
my $blinking = $mw->Entry(-insertontime => 10, -insertofftime => 10);
$blinking->pack;
Zel::focus($blinking, '-force');
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
$blinking->insert(0, 'x');
$blinking->destroy;
my $waited;
Zel::after(50, sub { $waited = 1 });
Zel::DoOneEvent(0) until $waited;
print "the timer went quietly\n";

# A creation that fails.
eval { $mw->Entry(-width => "wide") };

# An empty text variable in a window 5 pixels wide.
my $empty = '';
my $narrow = $mw->Entry(-textvariable => \$empty, -show => '*');
$narrow->place(-x => 0, -y => 0, -width => 5, -height => 30);
Zel::focus($narrow, '-force');
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print join(' ', $narrow->index('@3'), $narrow->index('end'), $narrow->bbox('end'), $narrow->xview), "\n";
$narrow->xview('scroll', 3, 'pages');
$narrow->scan('mark', 0);
$narrow->scan('dragto', -50);
$empty = 'now a text';
$narrow->selection('range', 0, 'end');
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
$empty = '';
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print "drawn\n";
$mw->destroy;
1 while Zel::DoOneEvent(Zel::DONT_WAIT());
print "done\n";
PERL
    is($status, 0, 'the program ends well, without memory errors');
    like($out, qr/^destroyed by its scroll command\ndestroyed by its variable\n/,
         'the scroll command and the variable got their entries');
    like($out, qr/\nthe timer went quietly\n0 0 \S+ \S+ 0 \S+ 0 1\ndrawn\ndone\n\z/,
         'the narrow entry answers index, bbox and xview, and draws');
    is(lost_blocks($report, qr/ZelKit|Entry/), '', 'nothing of the kit or the entry is lost');
    unlike($report, qr/Invalid (read|write)/, 'no freed memory or memory outside a value is touched');
};

done_testing;
