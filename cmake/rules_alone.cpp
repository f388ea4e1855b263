// A program of the rules' library whole, never run: its link is the check
// that the rules call nothing of the screens' side (CMakeLists.txt).
int main() { return 0; }
