# Geometry managers written in Perl: a widget that manages another hears
# of the sizes that widget asks for through SlaveGeometryRequest, and of
# losing it to another manager through LostSlave.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my @heard;

package My::Manager {
    no warnings 'once';
    our @ISA = ('Zel::Frame');
    sub SlaveGeometryRequest {
        my ($master, $slave) = @_;
        push @heard, [request => $master->PathName, $slave->PathName, $slave->ReqWidth,
                      $slave->ReqHeight, $Zel::widget->PathName];
    }
    sub LostSlave { push @heard, [lost => $_[0]->PathName, $_[1]->PathName] }
}

my $mw = Zel::MainWindow->new;
my $manager = bless $mw->Frame, 'My::Manager';
my $other = bless $mw->Frame, 'My::Manager';
my $slave = $mw->Frame;

is($manager->ManageGeometry($slave), $manager, 'ManageGeometry gives the master back');
$slave->configure(-width => 80, -height => 30);
is_deeply(\@heard, [[request => $manager->PathName, $slave->PathName, 80, 30, $manager->PathName]],
          'a frame asking for a size is heard by its manager, with $Zel::widget the master');
@heard = ();
$slave->configure(-width => 80);
is_deeply(\@heard, [], 'the same size again is not');

$other->ManageGeometry($slave);
is_deeply(\@heard, [[lost => $manager->PathName, $slave->PathName]],
          'the old manager hears that another took the slave');
@heard = ();
$slave->UnmanageGeometry;
is_deeply(\@heard, [], 'giving the slave up tells nobody');
$slave->configure(-height => 31);
is_deeply(\@heard, [], 'and its requests go nowhere afterwards');

my $plain = $mw->Frame;
$plain->ManageGeometry($slave);
is(eval { $slave->configure(-height => 32); 1 }, 1,
   'a widget without a manager of its own ignores requests by default');
$manager->ManageGeometry($slave);
@heard = ();
$slave->GeometryRequest(5, 6);
is_deeply([map { @$_[0, 3, 4] } @heard], [request => 5, 6], 'and so does a request made from Perl');

done_testing;
