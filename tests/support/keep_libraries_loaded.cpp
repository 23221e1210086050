// When the graphics driver is unloaded, the little that its globals still point to looks leaked. Keeping every library
// loaded to the end of a test avoids that without hiding any real leak.
extern "C" int dlclose(void*) {
    return 0;
}
