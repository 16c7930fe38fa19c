# The pack method on frames: the layouts it makes, read back through the
# widget readers and winfo, the settings it reports with widget objects,
# propagation up to the main window, and its messages as exceptions.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my $mw = Zel::MainWindow->new;

sub place { my ($w) = @_; [$w->X, $w->Y, $w->Width, $w->Height] }
sub widths { [map { $_->Width } @_] }
sub error_of { my ($code) = @_; eval { $code->(); 1 } ? '' : $@ }

# A master held at 100 pixels wide.
my $m = $mw->Frame(-width => 100, -height => 50);
$m->pack(-side => 'top');
$m->pack('propagate', 0);
is($m->pack('propagate'), 0, 'propagation is off');
my @s = map { $m->Frame } 1 .. 3;
$_->pack(-side => 'left', -expand => 1, -fill => 'x') for @s;
$mw->update;
is_deeply(widths(@s), [33, 33, 34], 'three expanding slaves filling x get 33, 33 and 34 pixels');
is_deeply([map { $_->winfo('width') } @s], [33, 33, 34], 'and winfo says so');
is_deeply([map { $_->X } @s], [0, 33, 66], 'side by side');
is_deeply(place($m), [0, 0, 100, 50], 'the master keeps its size');
is_deeply([$mw->Width, $mw->Height], [100, 50], 'and the main window takes it from its slave');

$_->configure(-width => 10, -height => 10) for @s;
$s[$_]->pack(-fill => 'none') for 0 .. 2;
$mw->update;
is_deeply([map { place($_) } @s], [[11, 20, 10, 10], [44, 20, 10, 10], [78, 20, 10, 10]],
          'without fill each keeps its requested size, centred in its parcel');

# Settings come back as options and values, the master as its widget.
my @info = $s[0]->pack('info');
my %info = @info;
is_deeply([@info[grep { $_ % 2 == 0 } 0 .. $#info]],
          [qw(-in -anchor -expand -fill -ipadx -ipady -padx -pady -side)], 'info options');
isa_ok($info{-in}, 'Zel::Frame', '-in');
ok($info{-in} == $m, 'and it is the master itself');
is_deeply([@info{qw(-anchor -expand -fill -ipadx -padx -side)}],
          ['center', 1, 'none', 0, 0, 'left'], 'info values');
my @slaves = $m->pack('slaves');
is(scalar @slaves, 3, 'three slaves');
ok(!grep({ $slaves[$_] != $s[$_] } 0 .. 2), 'the frames themselves, in packing order');
is_deeply([$mw->pack('slaves')], [$m], 'the main window holds the master');

# -padx 5: reported as 5, and 10 more pixels in the frame, which the
# window fills but for 5 pixels on each side.
$s[0]->pack(-padx => 5, -expand => 0, -fill => 'x');
$mw->update;
is({$s[0]->pack('info')}->{-padx}, 5, '-padx 5 is reported as 5');
is_deeply(place($s[0]), [5, 20, 10, 10], 'and adds 10 to the frame');

# The old syntax's padx 5 is the total: reported as 2.
my $old = $m->Frame(-width => 10, -height => 10);
$m->pack('append', $old, [qw(left padx 5)]);
is({$old->pack('info')}->{-padx}, 2, "the old syntax's padx 5 is reported as 2");

# Propagation: a master that asks for its slaves' size gets it, up to the
# main window; one that does not keeps its own.
my $grow = $mw->Frame(-width => 20, -height => 20);
$grow->pack(-side => 'left', -anchor => 'n');
$grow->Frame(-width => 70, -height => 80)->pack;
$mw->update;
is_deeply([$grow->Width, $grow->Height], [70, 80], 'a propagating master takes its slaves\' size');
is_deeply([$mw->Width, $mw->Height], [100, 50 + 80], 'and so does the main window');
$grow->pack('propagate', 0);
$grow->Frame(-width => 70, -height => 80)->pack;
$mw->update;
is_deeply([$grow->Width, $grow->Height], [70, 80], 'pack propagate 0 keeps the size it had');
$grow->pack('propagate', 1);
$mw->update;
is($grow->Height, 160, 'and turned on again it grows');

# Messages.
my $top = $mw->Toplevel;
my $inside = $top->Frame;
my $loose = $m->Frame;
my $own = $s[1]->Frame;
my @errors = (
    [sub { $s[1]->pack(-in => $inside) },
     qr/^can't pack \Q${\$s[1]->PathName}\E inside \Q${\$inside->PathName}\E at /],
    [sub { $s[1]->pack(-in => $s[1]) }, qr/^can't pack \Q${\$s[1]->PathName}\E inside itself at /],
    [sub { $s[1]->pack(-in => $own) },
     qr/^can't pack \Q${\$s[1]->PathName}\E inside \Q${\$own->PathName}\E at /],
    [sub { $s[1]->pack(-before => $loose) }, qr/^window "\Q${\$loose->PathName}\E" isn't packed at /],
    [sub { $top->pack }, qr/^can't pack "\.toplevel": it's a top-level window at /],
    [sub { $s[1]->pack(-side => 'up') }, qr/^bad side "up": must be top, bottom, left, or right at /],
);
for (@errors) {
    my ($call, $pattern) = @$_;
    like(error_of($call), $pattern, "$pattern");
}

# A bad name among the windows to forget is passed over.
my @result = eval { $s[1]->pack('forget', '.nope') };
is($@, '', 'forget with a bad name succeeds');
is_deeply(\@result, [], 'with an empty result');
ok(!$s[1]->IsMapped, 'and the slave is forgotten');

done_testing;
