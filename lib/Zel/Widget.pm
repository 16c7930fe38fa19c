package Zel::Widget;

use strict;
use warnings;
use Zel ();

our @ISA = ('Zel');

# Zel::Widget->Construct($class, $command, $base): Zel::<class> becomes a
# widget class below $base (Zel::Widget unless given), and every widget
# gets the method <class> that makes one as its child.
sub Construct {
    my (undef, $class, $command, $base) = @_;
    my $package = "Zel::$class";
    $base //= 'Zel::Widget';
    no strict 'refs';
    push @{"${package}::ISA"}, $base unless $package->isa($base);
    my $stem = lc $class;
    *{"Zel::Widget::$class"} = sub {
        my ($parent, @options) = @_;
        my $widget = Zel::_AtCaller(sub {
            &{"Zel::$command"}($parent, $parent->_ChildPath($stem), @options);
        });
        return bless $widget, $package;
    };
    return;
}

# The first free path below the widget: its stem, then the stem with 1,
# 2, ... behind it.
sub _ChildPath {
    my ($parent, $stem) = @_;
    my $prefix = $parent->PathName;
    $prefix .= '.' unless $prefix eq '.';
    my $path = "$prefix$stem";
    for (my $n = 1; defined $parent->Widget($path); $n++) {
        $path = "$prefix$stem$n";
    }
    return $path;
}

# The window is gone.  What Perl code kept in the object goes with it,
# callbacks that refer back to the widget included; the toolkit's own
# entries (named _Like_This_) stay as long as the object.
sub _Destroyed {
    my ($w) = @_;
    delete @$w{grep { !/\A_.*_\z/ } keys %$w};
    return;
}

# What a geometry manager written in Perl hears: a slave asks for a new
# size, or another manager took a slave away.  A manager overrides them.
sub SlaveGeometryRequest { return }
sub LostSlave { return }

1;
__END__

=head1 NAME

Zel::Widget - the base class of every widget

=head1 SYNOPSIS

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $frame = $mw->Frame(-width => 100, -height => 50);
    $frame->configure(-background => 'blue');
    print $frame->cget('-background'), "\n";
    $frame->MoveResizeWindow(10, 10, 100, 50);
    $frame->MapWindow;
    print $frame->PathName, ' ', $frame->Width, 'x', $frame->Height, "\n";
    $mw->destroy;

=head1 DESCRIPTION

Every widget object is a hash blessed into its class, which inherits from
C<Zel::Widget>, which inherits from C<Zel>.  So every widget has the
methods C<configure> and C<cget>, the toolkit's commands (C<after>,
C<bind>, C<destroy>, ...), the functions of package C<Zel> that take a
widget, and the window methods of C<Zel::Widget>: readers of the window
(C<Width>, C<Height>, C<X>, C<Y>, C<ReqWidth>, C<ReqHeight>, C<IsMapped>,
C<IsTopLevel>, C<PathName>, C<Name>, C<Class>, ...), window operations
(C<MapWindow>, C<UnmapWindow>, C<MoveWindow>, C<ResizeWindow>,
C<MoveResizeWindow>, C<GeometryRequest>, C<ManageGeometry>, ...) and
lookups (C<Parent>, C<MainWindow>, C<Widget>, C<IsWidget>, ...).

=head1 METHODS

=over 4

=item $parent->Frame(%options), $parent->Toplevel(%options), ...

Each widget class has a constructor method of its name.  The new widget is
a child of C<$parent> whose path name is the class name in lower case
(C<.frame>), with a number behind it when that name is taken
(C<.frame1>, C<.frame2>, ...).  A bad option or value raises the
command's message from the caller's line, e.g. 'unknown option "-foo" at
app.pl line 7.'.

=item Zel::Widget->Construct($class, $command, $base)

Makes C<Zel::$class> a widget class below C<$base> (C<Zel::Widget> unless
given) whose widgets the toolkit command C<$command> creates, and gives
every widget the constructor method C<$class>.

=item $master->SlaveGeometryRequest($slave), $master->LostSlave($slave)

A widget that manages the geometry of others (C<$master-E<gt>ManageGeometry($slave)>)
hears through these when a slave asks for a new size and when another
manager takes a slave away.  The defaults do nothing.

=back

When a widget's window is destroyed, the keys that Perl code stored in its
hash are removed, so that callbacks kept there are released.

=cut
