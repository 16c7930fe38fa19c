# What the boots of Zel::IO and Zel::Xlib define: their functions, with
# the source file names Perl reports for them and the prototypes of the
# reads.
use strict;
use warnings;
use Test::More;
use B ();
use Zel;
use Zel::IO;
use Zel::Xlib;

my %files = (
    'IO.xs' => [map { "Zel::IO::$_" } qw(CreateReadHandler CreateWriteHandler DeleteReadHandler
                                         DeleteWriteHandler make_nonblock restore_mode read readline)],
    'Xlib.xs' => ['Zel::Widget::tmpLine',
                  (map { "ScreenPtr::$_" } qw(WidthOfScreen WidthMMOfScreen HeightOfScreen
                      HeightMMOfScreen DefaultGCOfScreen BlackPixelOfScreen WhitePixelOfScreen)),
                  (map { "DisplayPtr::$_" } qw(XSync XFlush ConnectionNumber XLoadFont XListFonts
                      XDrawLine XDrawRectangle XDrawString RootWindow DisplayString DefaultScreen
                      ScreenOfDisplay DefaultGC XQueryTree)),
                  'GC::new', 'GC::Foreground'],
);
is(scalar @{$files{'Xlib.xs'}}, 24, 'the Xlib module has 24 functions');
for my $file (sort keys %files) {
    for my $name (@{$files{$file}}) {
        no strict 'refs';
        my $code = defined &{$name} ? \&{$name} : undef;
        ok($code && B::svref_2object($code)->FILE eq $file, "$name is defined from $file");
    }
}

my %prototypes = (make_nonblock => '$$$', restore_mode => '$$', read => '$$$;$', readline => '$',
                  CreateReadHandler => undef, CreateWriteHandler => undef,
                  DeleteReadHandler => undef, DeleteWriteHandler => undef);
for my $name (sort keys %prototypes) {
    is(prototype("Zel::IO::$name"), $prototypes{$name},
       "Zel::IO::$name has " . ($prototypes{$name} // 'no') . ' prototype');
}

done_testing;
