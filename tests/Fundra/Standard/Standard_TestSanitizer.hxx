// Whether the tests run under a sanitizer that serves every block from the
// C library and reserves its own shadow memory, far beyond any limit a test
// sets: QVR_TEST_SANITIZED_ALLOCATOR is defined then.  gcc names the
// sanitizers by macros, clang by features.
#ifndef Standard_TestSanitizer_HeaderFile
#define Standard_TestSanitizer_HeaderFile

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  #define QVR_TEST_SANITIZED_ALLOCATOR
#elif defined(__has_feature)
  #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    #define QVR_TEST_SANITIZED_ALLOCATOR
  #endif
#endif

#endif
