// Compiler and visibility macros shared by every package.
#ifndef Standard_Macro_HeaderFile
#define Standard_Macro_HeaderFile

// Every class and function is exported with default visibility.
#define Standard_EXPORT
#define Standard_EXPORTEXTERN extern
#define Standard_IMPORT extern

#define Standard_UNUSED [[maybe_unused]]
#define Standard_NORETURN [[noreturn]]

#endif
