// Defines one zero-initialised integer with external linkage, so its name must stay unique across
// the program.
int karvos_simhost_placeholder = 0;
