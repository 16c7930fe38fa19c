# Text between Perl and the toolkit: a string whose characters all fit
# Latin-1 enters as those bytes whatever its UTF-8 flag, a wider one as its
# UTF-8 bytes, and text put into a selection or the clipboard reads back
# equal to what was given.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;

my $mw = Zel::MainWindow->new;

sub flagged { my ($text) = @_; utf8::upgrade($text); return $text }

my $e = "\x{e9}";
my $eFlagged = flagged("\x{e9}");
ok(utf8::is_utf8($eFlagged) && !utf8::is_utf8($e), 'one string with the UTF-8 flag, one without');

subtest 'what enters' => sub {
    is($mw->InternAtom($eFlagged), $mw->InternAtom($e), '"\x{e9}" is one byte, flag or not');
    is($mw->InternAtom("\x{263a}"), $mw->InternAtom("\xe2\x98\xba"),
        'a wider character enters as its UTF-8 bytes');
    ok(utf8::is_utf8($eFlagged), 'the caller\'s string keeps its flag');
    my $frame = $mw->Frame(-class => $eFlagged, -background => flagged('#00ff00'));
    is($frame->Class, $e, 'results come back as Latin-1 characters');
    ok(!utf8::is_utf8($frame->Class), 'in a byte string');
    is($frame->cget('-background'), '#00ff00', 'a flagged option value is its text');
    ok(!eval { $mw->Frame(flagged('-bogus') => 1); 1 }, 'option names too');
    like($@, qr/^unknown option "-bogus"/, 'with their message');
    $frame->destroy;
};

# Each text through the clipboard and through PRIMARY, read back by
# SelectionGet and by the selection command.
my @texts = (["\x{263a}x", 'a character above U+00FF'], [$e, '"\x{e9}" without the flag'],
             [$eFlagged, '"\x{e9}" with the flag'], ["a\xff\x80\x{7f}b", 'bytes above 127'],
             ['', 'the empty string']);
for my $case (@texts) {
    my ($text, $name) = @$case;
    $mw->clipboard('clear');
    $mw->clipboard('append', $text);
    my %got = (SelectionGet => $mw->SelectionGet(-selection => 'CLIPBOARD'),
               command => Zel::selection('get', -selection => 'CLIPBOARD', -displayof => $mw));
    Zel::selection('handle', $mw, sub { my ($offset, $max) = @_; substr($text, $offset, $max) });
    Zel::selection('own', $mw);
    $got{'PRIMARY SelectionGet'} = $mw->SelectionGet;
    $got{'PRIMARY command'} = Zel::selection('get', -displayof => $mw);
    for my $how (sort keys %got) {
        ok($got{$how} eq $text && length $got{$how} == length $text,
           "$name: $how reads back what was given") or diag explain [$got{$how}];
    }
}

$mw->clipboard('clear');
$mw->clipboard('append', "\x{263a}");
is($mw->SelectionGet(-selection => 'CLIPBOARD', -type => 'STRING'), "\xe2\x98\xba",
    'asked for STRING, wide text is its UTF-8 bytes');
is($mw->SelectionGet(-selection => 'CLIPBOARD', -type => 'UTF8_STRING'), "\x{263a}",
    'asked for UTF8_STRING, the character');

$mw->destroy;
done_testing;
