// Everything a class of the kernel usually needs.
#ifndef Standard_PrimitiveTypes_HeaderFile
#define Standard_PrimitiveTypes_HeaderFile
#include <Standard_Boolean.hxx>
#include <Standard_CString.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <Standard_TypeDef.hxx>
#endif
