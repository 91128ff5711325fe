// The face classifier's trace flag: a process-wide switch that the
// classification itself never reads. It is a plain value, not meant for
// concurrent writers.
#ifndef TopClass_HeaderFile
#define TopClass_HeaderFile

#include <Standard_Macro.hxx>
#include <Standard_TypeDef.hxx>

Standard_EXPORT void             TopClass_SettraceFC(const Standard_Boolean theFlag);
Standard_EXPORT Standard_Boolean TopClass_GettraceFC();

#endif
