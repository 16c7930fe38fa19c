package Zel;

use strict;
use warnings;

our $VERSION;
BEGIN { $VERSION = '402.001' }

use Exporter 'import';
our @EXPORT = qw(MainLoop);
our %EXPORT_TAGS = (
    eventtypes => [qw(DONT_WAIT WINDOW_EVENTS FILE_EVENTS TIMER_EVENTS IDLE_EVENTS ALL_EVENTS)],
    colors => [qw(BLACK WHITE NORMAL_BG ACTIVE_BG SELECT_BG SELECT_FG TROUGH INDICATOR DISABLED)],
);
our @EXPORT_OK = (qw(MainLoop DoOneEvent timeofday), map { @$_ } values %EXPORT_TAGS);

require XSLoader;
XSLoader::load('Zel');

require Zel::Widget;
require Zel::MainWindow;
require Zel::Frame;
require Zel::Toplevel;
require Zel::Button;
require Zel::DItemStyle;
require Zel::Label;
require Zel::Message;

# Zel::_AtCaller($code, @args): the code's results; its error is raised
# again from the caller's place, so that a message that ended with a place
# in the toolkit's own .pm files names the caller's file and line, as
# croak does.
sub _AtCaller {
    my ($code, @args) = @_;
    my @results;
    my $ok = eval { @results = wantarray ? $code->(@args) : scalar $code->(@args); 1 };
    return wantarray ? @results : $results[0] if $ok;
    my $error = $@;
    my $ours = join '|', map { quotemeta $INC{$_} } grep { m{\AZel(?:/\w+)?\.pm\z} } keys %INC;
    die $error if ref $error || $error !~ s{ at (?:$ours) line \d+\.\n\z}{};
    require Carp;
    Carp::croak($error);
}

# Zel->Error($message, @info), $mainwindow->Error(...): the report of a
# background error.
sub Error {
    my ($self, $message, @info) = @_;
    $message = '' unless defined $message;
    $message =~ s/\n+\z//;
    print STDERR "$message\n", map { "$_\n" } @info;
    return;
}

# The words of a list written as text: white space separates them, a
# pair of braces groups a word (kept as it is inside, nested pairs
# included), and a backslash outside braces takes the next character as
# it is.
sub SplitString {
    my ($text) = @_;
    my @words;
    pos($text) = 0;
    while (1) {
        $text =~ /\G\s*/gc;
        last if pos($text) >= length $text;
        if ($text =~ /\G\{/gc) {
            push @words, _BracedWord(\$text);
        } else {
            $text =~ /\G((?:\\.|\\\z|[^\s\\])+)/gcs;
            (my $word = $1) =~ s/\\(.)/$1/gs;
            push @words, $word;
        }
    }
    return @words;
}

sub _BracedWord {
    my ($text) = @_;
    my ($start, $depth) = (pos($$text), 1);
    while ($$text =~ /\G(?:\\.|[^{}\\]+|(\{)|(\})|\\\z)/gcs) {
        $depth += defined $1 ? 1 : defined $2 ? -1 : 0;
        next if $depth;
        my $end = pos($$text);
        if ($$text =~ /\G(\S)/gc) {
            require Carp;
            Carp::croak("list element in braces followed by \"$1\" instead of space");
        }
        return substr($$text, $start, $end - $start - 1);
    }
    require Carp;
    Carp::croak("unmatched open brace in list");
}

package Zel::Ev;

use Scalar::Util ();

# Zel::Ev->new($spec): an argument that a callback run with an event
# replaces by an event field (a one-letter string), a template of fields
# ("%x,%y"), or the results of a nested callback (code or a list).
sub new {
    my ($class, $spec) = @_;
    my $type = ref $spec ? Scalar::Util::reftype($spec) : '';
    return bless [@$spec], $class if $type eq 'ARRAY';
    return bless [$spec], $class if $type eq 'CODE';
    return bless \$spec, $class;
}

1;
__END__

=head1 NAME

Zel - a graphical user-interface toolkit for Perl

=head1 SYNOPSIS

    use strict;
    use warnings;
    use Zel;

    my $mw = Zel::MainWindow->new(-background => 'white');
    my $frame = $mw->Frame(-width => 100, -height => 50, -bg => 'blue');
    $frame->pack(-side => 'top', -padx => 10, -pady => 10);
    $frame->bind('<Button-1>', sub { print "clicked\n" });
    $mw->after(200, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

Zel is a toolkit for programs with windows: a program makes a main window,
creates widgets inside it, lays them out with a geometry manager, binds
events to Perl callbacks and then serves events in C<MainLoop> until its
last main window is destroyed.  C<use Zel> loads the main module and the
classes of its widgets (L<Zel::Widget>, L<Zel::MainWindow>, L<Zel::Frame>,
L<Zel::Toplevel>, L<Zel::Label>, L<Zel::Button>, L<Zel::Message>) and of the
display styles of the Orb widgets' items (L<Zel::DItemStyle>); other modules,
such as L<Zel::Mwm>, are
loaded with their own C<use>.

On this platform the toolkit draws on a headless screen, in memory: a
program runs the same way as with a display, and L<Zel::Screen> saves what
it shows as a picture.

=head2 A first program

    use Zel;
    use Zel::Screen;

    my $mw = Zel::MainWindow->new(-width => 200, -height => 100);
    for my $colour (qw(red green blue)) {
        $mw->Frame(-width => 50, -height => 50, -bg => $colour)
           ->pack(-side => 'left', -padx => 5);
    }
    $mw->after(100, sub {
        Zel::Screen->save('first.png');
        $mw->destroy;
    });
    MainLoop;

The main window appears once the program waits for events; the timer then
saves the screen and ends the program.

=head2 How commands are called

Every command of the toolkit is a function of package C<Zel> and a method of
every widget, since widgets inherit from C<Zel>.  The method form takes the
widget as the window the command works on:

    $frame->pack(-side => 'left');       # pack the frame
    $mw->after(100, \&tick);             # a timer of $mw's application
    $frame->destroy;                     # destroy the frame

The function form takes the same words as the command, with widget objects
where the command names windows, e.g. C<Zel::pack($frame, -side =E<gt> 'left')>
or C<Zel::selection('own', $frame)>.  Options are passed as pairs
(C<-name =E<gt> value>); option names may be abbreviated.  Widgets come
back as their objects, lists as Perl lists.

=head1 EXPORTS

C<MainLoop> is exported by default.  On request (C<@EXPORT_OK>):
C<MainLoop>, C<DoOneEvent>, C<timeofday>, the event flags and the colour
names, also as the tags C<:eventtypes> (C<DONT_WAIT>, C<WINDOW_EVENTS>,
C<FILE_EVENTS>, C<TIMER_EVENTS>, C<IDLE_EVENTS>, C<ALL_EVENTS>) and
C<:colors> (C<BLACK>, C<WHITE>, C<NORMAL_BG>, C<ACTIVE_BG>, C<SELECT_BG>,
C<SELECT_FG>, C<TROUGH>, C<INDICATOR>, C<DISABLED>, the toolkit's default
colours by name).  As with every module, a list of names replaces the
default, so add C<MainLoop> (or C<:DEFAULT>) when it is still wanted:

    use Zel qw(:DEFAULT :eventtypes DoOneEvent);

=head1 TEXT AND CHARACTERS

The toolkit's text is 8-bit, as its fonts are: ISO 8859-1 (Latin-1).  One
rule holds for every value that enters from Perl:

=over 4

=item *

A string whose characters all fit Latin-1 enters as its Latin-1 bytes,
whatever its UTF-8 flag, so C<"\x{e9}"> is the one byte 0xE9 with or
without the flag.

=item *

A string that holds a character above U+00FF enters as its UTF-8 bytes.

=item *

Results come back as byte strings of Latin-1 characters.

=back

Text that a program puts into a selection or the clipboard reads back equal
to what it gave, whatever its characters: such text is also offered as
C<UTF8_STRING> and decoded when it is read back (see L</selection> and
L</clipboard>).

=head1 ERRORS

A command that fails raises a Perl exception with the command's message,
which names the caller's file and line as C<croak> does:

    unknown option "-foo" at app.pl line 7.

Catch it with C<eval>; the application stays usable.  The toolkit never
ends the program and never writes to its standard output.  An error of a
callback that runs outside any command (a timer, an idle callback, an
event binding) is a background error: it goes to C<< Zel->Error >>.

A whole number outside the range of a C int (-2147483648 to 2147483647)
is refused with "'VALUE' is out of range for an integer (-2147483648 to
2147483647)"; a word where a number belongs gives "'VALUE' isn't numeric".
A command that is not built yet raises "command "NAME" is not implemented
yet".

=head1 CALLBACKS

Wherever a command takes a callback (C<bind>, C<after>, the C<-command> of
a widget, a selection handler), it may be given as:

=over 4

=item a code reference: C<sub { ... }> or C<\&name>

=item an array of code and arguments: C<[\&name, $arg1, $arg2]>

The arguments are passed after those the toolkit passes.

=item a method name, or an array of a method name and arguments: C<'Name'>, C<['Name', $arg]>

The method is called on the widget the callback belongs to.

=back

A binding's callback is called with the widget as its first argument,
then the arguments given.  An argument made with C<Zel::Ev-E<gt>new> is
replaced, each time the callback runs, by a value of the event:

=over 4

=item Zel::Ev->new($letter)

The event's field: C<x> and C<y> (in the window), C<X> and C<Y> (on the
screen), C<b> (button), C<k> (key code), C<K> (key name), C<A> (the
character typed), C<T> (event type), C<W> (the window's path), C<t>
(time), C<s> (state), C<w> and C<h> (size), C<#> (serial), and the other
letters of the event fields.

=item Zel::Ev->new('%x,%y')

A text made from fields.

=item Zel::Ev->new(\&code), Zel::Ev->new([\&code, @args])

The results of that callback, run with the same event.

=back

=for zel-runnable

    my $frame = $mw->Frame(-width => 40, -height => 40);
    $frame->pack;
    $mw->update;
    $frame->bind('<Button-1>', [sub { my ($w, $x, $y) = @_; print "at $x,$y\n" },
                                Zel::Ev->new('x'), Zel::Ev->new('y')]);
    $mw->event('generate', $frame, '<Button-1>', -x => 5, -y => 7);

=head1 THE EVENT LOOP

=head2 MainLoop

    MainLoop;
    Zel::MainLoop();

Serves events until the last main window is destroyed.  When nothing can
ever happen (no timer, idle callback, file handler or window to draw, and
the display gets no input), waiting would last for ever: C<MainLoop> then
raises "MainLoop: nothing can ever happen: no timer, file handler or input
source, and the display gets no input", and the application stays usable.

=for zel-runnable

    $mw->after(10, sub { $mw->destroy });
    MainLoop;                            # ends with the timer

=head2 DoOneEvent

    my $done = Zel::DoOneEvent($flags);
    my $done = $widget->DoOneEvent($flags);

Does one piece of work: a window event, a file event, a timer, or the idle
callbacks due.  The flags, or'ed together, choose the kinds:
C<WINDOW_EVENTS>, C<FILE_EVENTS>, C<TIMER_EVENTS>, C<IDLE_EVENTS>, or
C<ALL_EVENTS> (also what no flags mean); C<DONT_WAIT> returns at once when
nothing is ready.  Returns 1 when something was done, 0 when nothing was
under C<DONT_WAIT> (or for idle work alone, which never waits).  A step
that may wait while nothing can ever happen raises "DoOneEvent: nothing
can ever happen: ...", as C<MainLoop> does.

=for zel-runnable

    use Zel qw(DoOneEvent :eventtypes);
    my $fired = 0;
    $mw->after(5, sub { $fired++ });
    DoOneEvent(ALL_EVENTS) until $fired;
    1 while DoOneEvent(DONT_WAIT);       # serve what is pending, then go on
    eval { DoOneEvent(ALL_EVENTS) };     # nothing can happen now: it says so
    print "waiting on nothing: $@" if $@;

=head2 after

    my $id = $widget->after($ms, $callback);
    my $id = $widget->after('idle', $callback);
    $widget->after($ms);
    $widget->after('cancel', $id_or_callback);
    my @ids = $widget->after('info');
    my ($callback, $kind) = $widget->after('info', $id);

Runs the callback once, after C<$ms> milliseconds (a negative delay is 0)
or when the program is next idle, and returns the request's id
(C<after#N>).  With a delay alone it sleeps that long without serving
events.  C<cancel> drops a request named by its id or by its callback;
C<info> lists the pending ids, or describes one (its callback, and
C<idle> or C<timer>).  The delay is a whole number of milliseconds, at most
2147483647.

=for zel-runnable

    my $id = $mw->after(1000, sub { print "too late\n" });
    $mw->after('cancel', $id);
    $mw->after(10, sub { $mw->destroy });
    MainLoop;

=head2 update

    $widget->update;
    $widget->update('idletasks');

Serves everything that is pending, without waiting: new windows appear,
geometry is settled and windows are drawn.  With C<idletasks> only the idle
callbacks (drawing and layout) run.

=head2 zelwait

    $widget->zelwait('variable', \$scalar);
    $widget->zelwait('visibility', $window);
    $widget->zelwait('window', $window);

Serves events until the variable is written, the window's visibility
changes, or the window is destroyed.  A wait that nothing could ever end
fails with "can't wait for variable "..."  would wait forever" (and
likewise for the windows).

=for zel-runnable

    my $ready = 0;
    $mw->after(10, sub { $ready = 1 });
    $mw->zelwait('variable', \$ready);

=head2 timeofday

    my $seconds = Zel::timeofday();

The time of the toolkit's clock, in seconds with a fraction.

=head1 COMMANDS

=head2 bind

    $widget->bind($sequence, $callback);
    $widget->bind($tag, $sequence, $callback);
    my $callback = $widget->bind($sequence);
    my @sequences = $widget->bind;
    $widget->bind($sequence, '');

Binds an event sequence (C<< <Button-1> >>, C<< <Key-a> >>,
C<< <Control-Shift-Key-x> >>, C<< <Double-1> >>, a virtual event
C<< <<Name>> >>) of the widget, or of a tag (a class such as C<Frame>,
C<all>, or any word), to a callback.  Without a callback it returns the
one bound, without a sequence the sequences bound; an empty callback
removes the binding.  A callback that dies with "_ZEL_BREAK_\n" stops the
other bindings of the event.

=head2 bindtags

    my @tags = $widget->bindtags;
    $widget->bindtags([$widget, 'Frame', 'all']);

The tags whose bindings an event of the widget runs, in order: by default
the widget, its class, its toplevel and C<all>.

=head2 event

    $widget->event('add', '<<Name>>', $sequence, ...);
    $widget->event('delete', '<<Name>>', $sequence, ...);
    my @names = $widget->event('info');
    my @sequences = $widget->event('info', '<<Name>>');
    $widget->event('generate', $window, $sequence, -option => $value, ...);

Defines, removes and lists virtual events, and makes an event for
C<$window> as if the display had reported it, with its fields as options
(C<-x>, C<-y>, C<-button>, C<-keysym>, C<-state>, C<-time>, ...), e.g.
C<< $w->event('generate', $w, '<1>', -x => 10) >> (x 10, and x_root 10
plus the window's root x).

=for zel-runnable

    $mw->event('add', '<<Go>>', '<Key-g>');
    print join(' ', $mw->event('info')), "\n";          # <<Go>>

=head2 focus

    $widget->focus;
    $widget->focus('-force');
    my $window = $widget->focus('-lastfor');
    my $window = Zel::focus($widget, '-displayof');

Gives the keyboard focus to the widget (C<-force> even when its application
is not active), or tells which window of the widget's toplevel had it
last, or which window of the display has it now (undef for none).

=head2 grab

    $widget->grab;
    $widget->grab('-global');
    $widget->grab('release');
    my $status = $widget->grab('status');      # none, local or global
    my $window = Zel::grab($widget, 'current');

Directs all pointer and key events of the application (or, with
C<-global>, of the display) to the widget and its descendants until
released.  A grab of a window that is not viewable fails with "grab failed:
window not viewable".

=head2 destroy

    $widget->destroy;
    Zel::destroy($one, $two);

Destroys the widgets and their descendants.  Destroying the main window
ends its application; the widget objects stay but refer to nothing.

=head2 raise and lower

    $widget->raise;
    $widget->raise($above);
    $widget->lower;
    $widget->lower($below);

Moves the widget to the top (or the bottom) of its siblings' stacking order,
or just above (below) another sibling.

=head2 winfo

    my $width = $widget->winfo('width');
    my @children = $widget->winfo('children');
    my $class = $widget->winfo('class');
    my $mapped = $widget->winfo('ismapped');
    my @names = $widget->winfo('interps', '-displayof');

Facts about the widget's window: C<width>, C<height>, C<reqwidth>,
C<reqheight>, C<x>, C<y>, C<rootx>, C<rooty>, C<geometry>, C<children>,
C<parent>, C<toplevel>, C<class>, C<name>, C<pathname>, C<exists>,
C<ismapped>, C<viewable>, C<id>, C<screenwidth>, C<screenheight>,
C<containing>, C<interps> and the others of the command's list; an unknown
word gives the list in the message.  The methods of L<Zel::Widget>
(C<Width>, C<Height>, C<PathName>, ...) read the same facts faster.

=for zel-runnable

    my $frame = $mw->Frame(-width => 60, -height => 30);
    $frame->pack;
    $mw->update;
    print $frame->winfo('width'), 'x', $frame->winfo('height'), "\n";   # 60x30

=head2 wm

    $toplevel->wm('title', 'My program');
    my $title = $toplevel->wm('title');
    $toplevel->wm('geometry', '300x200+10+10');
    $toplevel->wm('minsize', 100, 50);
    $toplevel->wm('iconify');
    my $state = $toplevel->wm('state');
    $toplevel->wm('protocol', 'WM_DELETE_WINDOW', $callback);

Talks to the window manager about a toplevel (the main window included):
its title, geometry, size limits, aspect, grid, state (C<normal>,
C<iconic>, C<withdrawn>), icon, frame and protocol handlers.

=head2 pack

    $widget->pack(-side => 'left', -fill => 'y', -padx => 5);
    $widget->pack('forget');
    my %info = $widget->pack('info');
    my @slaves = $master->pack('slaves');
    $master->pack('propagate', 0);

Places the widget in its parent (or in C<-in =E<gt> $master>) along a side
(C<top>, C<bottom>, C<left>, C<right>), with C<-fill> (C<x>, C<y>, C<both>,
C<none>), C<-expand>, C<-anchor>, C<-padx>, C<-pady>, C<-ipadx>, C<-ipady>,
C<-before> and C<-after>.  C<info> returns the options in force, C<slaves>
the widgets packed in a master, C<propagate> whether a master takes the
size its slaves need.  Distances are screen distances (C<10>, C<2c>,
C<1i>, C<5m>, C<12p>).

=for zel-runnable

    my $left = $mw->Frame(-width => 40, -height => 40, -bg => 'red');
    $left->pack(-side => 'left', -padx => 5);
    my %info = $left->pack('info');
    print "$info{-side} $info{-padx}\n";                # left 5

=head2 place

    $widget->place(-x => 10, -y => 5);
    $widget->place(-relx => 0.5, -rely => 0.5, -anchor => 'center');
    $widget->place(-in => $sibling, -relwidth => 1, -height => 20);
    $widget->place('configure', -x => 12);
    my %info = $widget->place('info');
    my @slaves = $master->place('slaves');
    $widget->place('forget');

Places the widget inside its master, its parent or the window given with
C<-in> (which must lie inside the parent, below no other toplevel, and
must not itself be placed in the widget).  C<-x> and C<-y> in pixels plus
C<-relx> and C<-rely> as fractions of the master's size give the anchor
point, and C<-anchor> the point of the widget that sits there (C<nw>
unless given).  C<-width> and C<-height> in pixels plus C<-relwidth> and
C<-relheight> as fractions give its size; a size given as C<''> is again
the one the widget asks for.  C<-bordermode> says whether the master's
area lies inside its border (C<inside>, the default), takes in its window
border (C<outside>) or is the whole window (C<ignore>).  The widget moves
when the program is next idle.  Options before a bad one keep their
values; a toplevel is refused ("use wm command instead").  C<info> returns
the settings, with C<''> for sizes not given, C<-bordermode> when it is not
C<inside> and C<-in> (the master widget) when the master is not the parent;
nothing for a widget the placer does not manage.  C<slaves> returns the
widgets placed in the widget, newest first; C<forget> hides the widget and
drops its settings.

=for zel-runnable

    my $box = $mw->Frame(-width => 101, -height => 50);
    $box->pack;
    my $dot = $box->Frame(-width => 20, -height => 10);
    $dot->place(-relx => 0.5, -anchor => 'center');
    $mw->update;
    print $dot->X, ' ', $dot->Y, "\n";                  # 41 -5

=head2 grid

    $widget->grid(-row => 0, -column => 1, -sticky => 'ew');
    Zel::grid($name, $entry, '-', $ok);  # a row: $entry spans two columns
    Zel::grid('x', $help, '^');          # skip a column; extend the one above
    Zel::grid('columnconfigure', $master, 0, -weight => 1, -minsize => 20);
    my $settings = Zel::grid('rowconfigure', $master, 2);
    my %info = Zel::grid('info', $widget);
    my @slaves = Zel::grid('slaves', $master, -row => 0);
    my ($columns, $rows) = Zel::grid('size', $master);
    my ($x, $y, $width, $height) = Zel::grid('bbox', $master, 0, 0);
    my ($column, $row) = Zel::grid('location', $master, 15, 30);
    Zel::grid('forget', $widget);
    Zel::grid('remove', $widget);
    Zel::grid('propagate', $master, 0);

Arranges widgets in the rows and columns of their master (the parent of
the first widget, or C<-in =E<gt> $master>).  A list of widgets goes side
by side into the next row; in it C<-> widens the widget before it by a
column, C<x> leaves a column empty and C<^> extends the widget above by a
row.  C<-column>, C<-row>, C<-columnspan> and C<-rowspan> give the cell
(columns and rows are numbered 0 to 9999), C<-padx>, C<-pady>, C<-ipadx>
and C<-ipady> the space outside and inside the widget, and C<-sticky> (a
string of C<n>, C<e>, C<s>, C<w>) the sides of its cell the widget
stretches to.  Columns and rows share extra or missing space by their
C<-weight>, never going below their C<-minsize>; C<-pad> adds to them.  The
layout is done when the program is next idle, and the master takes the
grid's size unless C<propagate> is off.

The method form puts the widget first, so it is always a list of widgets;
the subcommands are called as functions, with their window after the
word.  C<columnconfigure> and C<rowconfigure> without an option return
the settings as text ("-minsize 0 -pad 0 -weight 0"), with one option its
value.  C<info> returns the options in force (C<-in> the master widget),
nothing for a widget not gridded.  C<forget> hides widgets and drops their
settings, C<remove> hides them and keeps the settings for the next grid
call.  C<slaves> lists a master's widgets newest first, optionally only
those in a C<-row> or C<-column>.  C<bbox> gives the place and size of the
grid, of a cell or of the cells between two, C<location> the column and
row at a point of the master (-1 before the grid), running a layout that
is due first.

=for zel-runnable

    my $form = $mw->Frame(-width => 70, -height => 10);
    $form->pack;
    Zel::grid('propagate', $form, 0);
    my ($left, $right) = map { $form->Frame(-width => 20, -height => 10) } 1, 2;
    Zel::grid($left, $right, -sticky => 'ew');
    Zel::grid('columnconfigure', $form, 0, -weight => 1);
    Zel::grid('columnconfigure', $form, 1, -weight => 2);
    $mw->update;
    print $left->Width, ' ', $right->Width, "\n";     # 30 40

=head2 form

    $widget->form(-left => 0, -right => '-0', -top => [$above, 5]);
    $widget->form(-left => ['%50', 10], -padx => 2, -leftspring => 1);
    $widget->form(-in => $master, -left => '%0', -right => '%50');
    my $info = $widget->form('info');
    my $side = $widget->form('info', '-left');
    $widget->form('spring', '-left', 1);
    $widget->form('forget');
    my @paths = $master->form('slaves');
    $master->form('grid', 10, 10);
    my $circular = $master->form('check');

Attaches each side of the widget to a grid line of its master (its parent,
or C<-in =E<gt> $master> as the first option), to a side of another widget
of the same master, or to nothing.  C<-left>, C<-right>, C<-top> and
C<-bottom> take an attachment: C<'%50'> (grid line 50; a master has 100 on
each axis unless C<grid> says otherwise), a widget (its facing side: the
right side of C<$above> for C<-left =E<gt> $above>), C<'&'> and a path (its
same side), C<'none'>, or a distance from the first grid line (C<10>) or,
when negative, from the last (C<-10>; C<'-0'> must be quoted, since Perl
reads C<-0> as 0).  An attachment with an offset is an array reference of
its two words, since values are taken as lists and not split as text.
C<-padx>, C<-pady>, C<-padleft>, C<-padright>, C<-padtop> and
C<-padbottom> keep the widget from its sides; springs (C<-leftspring> and
its relatives, or the C<spring> subcommand with a side and a strength)
share the free space along a chain of widgets attached side to side, and
C<-fill> (C<x>, C<y>, C<both>, C<none>) stretches them over their share.
The layout is done when the program is next idle, and the master asks for
the size its widgets need.  C<info> describes the sides and pads as text, C<slaves> gives the paths of a master's widgets,
C<check> answers 1 when attachments run in a circle (nothing is then
laid out), C<forget> hides the widget and drops its settings.

=for zel-runnable

    my $master = $mw->Frame;
    $master->pack;
    my ($a, $b) = map { $master->Frame(-width => 50, -height => 20) } 1, 2;
    $a->form(-left => ['%50', 10]);
    $b->form(-left => $a, -right => '-0', -padleft => 5);
    $mw->update;
    print $master->Width, ' ', $a->X, ' ', $b->X, "\n"; # 230 125 180

=head2 option

    $widget->option('add', '*Frame.background', 'gray', 'userDefault');
    my $value = $widget->option('get', 'background', 'Background');
    $widget->option('clear');
    $widget->option('readfile', $file);

The option database: patterns of widget names and classes with values, that
widgets take as their defaults.  C<get> looks up the widget's own option of
a name and class.  Priorities are C<widgetDefault>, C<startupFile>,
C<userDefault>, C<interactive> (the default) or a number from 0 to 100.

=for zel-runnable

    $mw->option('add', '*Frame.background', 'yellow');
    my $frame = $mw->Frame;
    print $frame->cget('-background'), "\n";            # yellow

=head2 selection

    Zel::selection('own', $widget);
    Zel::selection('own', -command => $lost_callback, $widget);
    Zel::selection('handle', $widget, $callback);
    Zel::selection('handle', -type => 'FILE_NAME', $widget, $callback);
    my $text = $widget->SelectionGet;
    my $text = $widget->SelectionGet(-selection => 'CLIPBOARD', -type => 'STRING');
    my $text = Zel::selection('get', -displayof => $widget);
    my $owner = Zel::selection('own', -displayof => $widget);
    Zel::selection('clear', $widget);

Selections (C<PRIMARY> unless C<-selection> names another) are owned by a
widget, which answers requests for them through handlers per target type.
A handler's callback gets the offset and the most bytes wanted and returns
that piece of its text; one for C<STRING> (the default) answers
C<UTF8_STRING> too.  Text asked for without a type comes as C<UTF8_STRING>
when the owner has it, decoded, so it reads back equal to what was given,
else as C<STRING>.  Other targets: C<TARGETS> (the targets the owner
answers), C<TIMESTAMP>, C<ZEL_APPLICATION>, C<ZEL_WINDOW>.

=for zel-runnable

    my $text = "\x{263a} and \x{e9}";
    Zel::selection('handle', $mw, sub { my ($offset, $max) = @_; substr($text, $offset, $max) });
    Zel::selection('own', $mw);
    print $mw->SelectionGet eq $text ? "same\n" : "changed\n";

=head2 clipboard

    $widget->clipboard('clear');
    $widget->clipboard('append', $text);
    $widget->clipboard('append', -type => 'FILE_NAME', $name);
    my $text = $widget->SelectionGet(-selection => 'CLIPBOARD');

The clipboard: C<clear> empties it and makes the widget's application its
owner, C<append> adds text to one of its types (C<STRING> unless C<-type>
says otherwise, also kept as C<UTF8_STRING>).  Its contents are read as the
C<CLIPBOARD> selection.  On this platform the clipboard is the system's:
other programs read its C<STRING> text, and when no window of this program
owns it, reading it gives theirs.  With the environment variable
C<ZEL_DEBUG_CLIPBOARD> set, each call to the system's clipboard is traced
on the standard error.

=for zel-runnable

    $mw->clipboard('clear');
    $mw->clipboard('append', "caf\x{e9}");
    print length($mw->SelectionGet(-selection => 'CLIPBOARD')), "\n";    # 4

=head2 send

    my $result = $widget->send($application, $perl_code);
    $widget->send('-async', $application, $perl_code);

Runs Perl code in another application of this process (named as
C<< $mw->zel('appname') >> reports) and returns its result.  The receiver
runs it only under taint checks (C<perl -T>): otherwise the send fails with
"send to non-secure perl/Zel application rejected".  C<winfo interps> lists
the applications.

=head2 image

    my $name = $widget->image('create', $type, -option => $value);
    my @names = $widget->image('names');
    my @types = $widget->image('types');
    $image->image('delete');
    my $width = $image->image('width');

Images are made by their types' modules (photo, pixmap, bitmap) and shown by
widgets' C<-image> options; C<names> and C<types> list what exists.  An
image object's own methods work on it.

=head2 property

    $widget->property('set', 'NAME', 'STRING', 8, $text);
    my @value = $widget->property('get', 'NAME');
    my $exists = $widget->property('exists', 'NAME');
    $widget->property('delete', 'NAME');
    my @names = $widget->property('list');

Properties of the widget's toplevel window (or of C<root> as last word).
This platform keeps no properties: C<set> is accepted and nothing is read
back.

=head2 bell

    $widget->bell;

Rings the display's bell.

=head2 zel

    my $name = $widget->zel('appname');
    $widget->zel('appname', $new_name);

The application's name, by default the file name of the program without its
directory and extension; a new name is made unique among the applications
of the display and returned.

=head1 OTHER FUNCTIONS

=over 4

=item Zel->Error($message, @info)

Called for each background error, on the application's main window or on
C<Zel>.  The default prints the message and then each line of its
information to the standard error; an application may override it.

=item Zel::SplitString($text)

Returns the words of a list written as text.  Words are separated by white
space.  A word that begins with an opening brace runs to the matching
closing brace, which must be followed by white space or the end of the
text; the braces are removed and everything between them, nested braces
and backslashes included, is kept as it is, so C<{a b} c> gives C<a b> and
C<c>.  Outside braces a backslash takes the next character into the word as
it is (C<a\ b> is the one word C<a b>); a brace inside a word is an
ordinary character.  An opening brace without its match raises
"unmatched open brace in list".  The toolkit splits font names and other
list values given as text this way.

=item Zel::Exit($status)

Ends the program with the status, after the toolkit's and Perl's own
clean-up.

=item Leak::NoteSV($handle)

=item Leak::CheckSV($handle)

A debugging aid for finding Perl values that a program keeps by mistake.
C<Leak::NoteSV> takes a census of every live Perl value of the interpreter,
stores a handle for it into its argument variable (which must be writable)
and returns the number of values it counted.  C<Leak::CheckSV> compares the
live values with that census and writes a report to the standard error for
each value that has appeared since (under C<new (1):>, while it looks) and
then for each that has gone (under C<old (1):>, shown as the free value
head it is now); each report's second line gives the value's address, its
type, its flags and its contents.  A value that went and whose place was
taken by a new one is reported under neither label.  It returns the number
of live values, so the difference of the two results is the net change.
A handle is good for one check; one already checked, or any number that
no census handed out, raises an exception.

    my $before = Leak::NoteSV(my $census);
    do_something();
    my $after = Leak::CheckSV($census);

=item Leak::check_arenas()

Looks at every value of the interpreter for a reference whose body pointer
is odd, a sign of damaged memory.  On a sound interpreter it returns the
empty list; at the first such value it warns
"Odd SvANY for I<head> @ I<arena>[I<index>]" and ends the process by abort.

=back

=head1 ENVIRONMENT

=over 4

=item ZEL_DEBUG_CLIPBOARD

When set, each call to the system's clipboard writes a line ("WinOpenClipbrd
OK" and the like) to the standard error.

=item ZEL_DEBUG_XPM

When set, the system calls that make and release the memory spaces of each
pixmap image's picture write a line to the standard error (L<Zel::Pixmap>).

=back

=head1 SEE ALSO

L<Zel::Widget> (the methods every widget has), L<Zel::MainWindow>,
L<Zel::Frame>, L<Zel::Toplevel>, L<Zel::Label>, L<Zel::Button>, L<Zel::Message>,
L<Zel::DItemStyle>, L<Zel::Screen>, L<Zel::Mwm>, the image types L<Zel::Photo>,
L<Zel::Bitmap> and L<Zel::Pixmap>, and L<Zel::Internals> for how the toolkit's
modules are bound together.

=cut
