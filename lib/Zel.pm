package Zel;

use strict;
use warnings;

our $VERSION;
BEGIN { $VERSION = '402.001' }

use Exporter 'import';
our @EXPORT = qw(MainLoop);

require XSLoader;
XSLoader::load('Zel');

require Zel::Widget;
require Zel::MainWindow;
require Zel::Frame;
require Zel::Toplevel;
require Zel::Button;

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

    use Zel;

    my $mw = Zel::MainWindow->new;
    my $frame = $mw->Frame(-width => 100, -height => 50, -bg => 'blue');
    $mw->after(5000, sub { $mw->destroy });
    MainLoop;

=head1 DESCRIPTION

Loading C<Zel> loads the main module of the toolkit.  Its boot checks that
this file and the compiled module carry the same version, registers the
functions of package C<Zel>, and publishes the nine function tables through
which every other module of the toolkit reaches the main module, as the
integer scalars C<$Zel::ZelVtab>, C<$Zel::ZelintVtab>, C<$Zel::LangVtab>,
C<$Zel::ZelglueVtab>, C<$Zel::XlibVtab>, C<$Zel::ZeloptionVtab>,
C<$Zel::OrbVtab>, C<$Zel::OrbintVtab> and C<$Zel::OrbimgxpmVtab>.

It also loads the widget classes of the main module: L<Zel::Widget>, the
base of every widget, L<Zel::MainWindow>, L<Zel::Frame>, L<Zel::Toplevel>
and L<Zel::Button> with its relatives.  C<MainLoop> is exported.

=head1 FUNCTIONS

=over 4

=item MainLoop

Serves events until the last main window is destroyed.  C<Zel::DoOneEvent>
does one piece of that work; its flags are the constants C<Zel::DONT_WAIT>,
C<Zel::WINDOW_EVENTS>, C<Zel::FILE_EVENTS>, C<Zel::TIMER_EVENTS>,
C<Zel::IDLE_EVENTS> and C<Zel::ALL_EVENTS>.

=item Zel->Error($message, @info)

Called for each error of a callback that ran outside any command (a timer,
an idle callback, an event binding), on the application's main window or on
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

=item Zel::Ev->new($spec)

Makes a callback argument that stands for a value of the event the callback
runs with: C<Zel::Ev-E<gt>new('x')> for the event's x field,
C<Zel::Ev-E<gt>new('%x,%y')> for a text made from fields, or, given code or
a list of code and arguments, the results of that callback run with the
same event.

=item $widget->event('add', '<<Name>>', $sequence, ...)

=item $widget->event('delete', '<<Name>>', ?$sequence, ...?)

=item $widget->event('info', ?'<<Name>>'?)

=item $widget->event('generate', $window, $event, -option => $value, ...)

The "event" command of the widget's application: defines, removes and
lists virtual events, and makes an event for $window as if the platform
had reported it, e.g. C<$w-E<gt>event('generate', $w, '<1>', -x =E<gt> 10)>
(x 10, x_root 10 plus the window's root x).  Errors raise the command's
message.

=item $widget->zel('appname', ?$newName?)

The application's name; with $newName the application takes that name,
made unique among the applications of the display, and returns it.

=back

=cut
