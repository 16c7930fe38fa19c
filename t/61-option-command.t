# The option command from Perl, called with a widget of the application
# whose database it works on: add, get, readfile and clear, and the
# user's defaults file, which comes from HOME and never from the working
# directory.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use File::Temp qw(tempdir);
use ZelTest;

my $dir = tempdir(CLEANUP => 1);
sub write_file {
    my ($name, $text) = @_;
    open my $fh, '>', "$dir/$name" or die "$dir/$name: $!";
    print $fh $text;
    close $fh;
    return "$dir/$name";
}

mkdir "$dir/$_" or die for qw(home cwd cwd/~);
write_file('home/.Xdefaults', "*greeting: from home\n");
write_file('cwd/~/.Xdefaults', "*greeting: planted\n*planted: yes\n");
write_file('cwd/.Xdefaults', "*greeting: planted\n*planted: yes\n");
$ENV{HOME} = "$dir/home";
chdir "$dir/cwd" or die;

my $app = ZelTest::config_app('demo', 'Demo');
my $button = ZelTest::config_child($app, '.b', 'b', 'Button');
my $w = ZelTest::config_widget($button);

sub option { Zel::option($w, @_) }
sub get { join '', option('get', @_) }

is(get('greeting', 'Greeting'), 'from home', 'the defaults file of HOME is loaded');
is(get('planted', 'Planted'), '', 'nothing comes from the working directory');

subtest 'add and get' => sub {
    option('add', '*Button.text', 'by class');
    is(get('text', 'Text'), 'by class', 'an added entry');
    option('add', '*b.text', 'by name', 'widgetDefault');
    is(get('text', 'Text'), 'by class', 'a lower level does not replace');
    option('add', '*text', 'later', 80);
    is(get('text', 'Text'), 'later', 'the later entry at one level wins');
    option('add', '*Button.text', 'higher', '0x5a');
    is(get('text', 'Text'), 'higher', 'a higher level wins: 0x5a is 90');
    option('add', 'other.b.text', 'theirs', 100);
    is(get('text', 'Text'), 'higher', "another application's entry is ignored");
    is(ZelTest::option_get($button, 'text', 'Text'), 'higher', 'the database agrees');
};

subtest 'refusals' => sub {
    ok(!eval { option('add', '*x', 'y', 101); 1 }, 'priority 101');
    like($@, qr/^bad priority level "101": must be widgetDefault, startupFile, userDefault, interactive, or a number between 0 and 100/,
         'is refused');
    ok(!eval { option('frob'); 1 }, 'an unknown subcommand');
    like($@, qr/^bad option "frob": must be add, clear, get, or readfile/, 'is refused');
    ok(!eval { option('get', 'text'); 1 }, 'get without a class');
    like($@, qr/^wrong # args: should be "option get window name class"/, 'is a usage error');
};

subtest 'readfile' => sub {
    my $file = write_file('resources', "*colour: teal\n! a comment\n*shape: round\n*edge: sharp");
    ok(!eval { option('readfile', $file, 'startupFile'); 1 }, 'a last line without a newline');
    like($@, qr/^missing newline on line 4/, 'fails with its line number');
    is(get('colour', 'Colour'), 'teal', 'the lines before it stay');
    is(get('shape', 'Shape'), 'round', 'all of them');
    ok(!eval { option('readfile', "$dir/none"); 1 }, 'a missing file');
    like($@, qr/^couldn't open "\Q$dir\E\/none": No such file or directory/, 'says so');
};

subtest 'clear' => sub {
    write_file('home/.Xdefaults', "*greeting: changed\n");
    is(get('greeting', 'Greeting'), 'from home', 'defaults are read once');
    option('clear');
    is(get('greeting', 'Greeting'), 'changed', 'the next lookup after clear reads them again');
    is(get('colour', 'Colour'), '', 'and the entries added before are gone');
};

chdir '/';
ok(!ZelTest::option_dead($app), 'the database goes with the main window');

done_testing();
