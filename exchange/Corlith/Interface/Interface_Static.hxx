// The process-wide registry of named, typed parameters ("static
// parameters"), read at the moment of use.
//
// Registration: Init(family, name, type, init) with type
//   'i' integer, 'r' real, 't' text, 'e' enumeration,
// or '&' for a definition line that completes the parameter registered last:
//   "ematch n"  an enumeration whose cases are numbered from n, texts given
//               exactly;
//   "enum n"    the same, texts compared without regard to case;
//   "eval Text" the next case;
//   "imin n", "imax n"  integer bounds; "rmin x", "rmax x"  real bounds;
//   "tmax n"    the maximum length of a text.
// The init text, when not empty, becomes the first value as soon as it is
// valid (for an enumeration, once its case is defined).  Init answers false,
// and changes nothing, for an unknown type, an empty name, a malformed
// definition line, a definition line with no parameter to complete, and a
// name already registered: the first registration of a name stays as it
// was, and the definition lines that follow a refused Init are refused too.
//
// Reading and writing by name: IVal gives the number of an integer or
// enumeration (the truncated value of a real), RVal the value of a real (or
// of an integer), CVal the text (an enumeration gives the text of its case).
// An unknown name never raises: IVal gives 0, RVal 0.0, CVal "" (never a null
// pointer), Static a null handle, and SetIVal, SetRVal and SetCVal answer
// false.  A value that the definition refuses leaves the former value and
// answers false.
//
// Standards registers, once, the parameters of the framework itself (family
// "XSTEP"), with these definitions and defaults:
//   "read.precision.mode"         enumeration from 0: File, User; 0 (File)
//   "read.precision.val"          real >= 0; 0.0001
//   "read.maxprecision.mode"      enumeration from 0: Preferred, Forced; 0
//   "read.maxprecision.val"       real >= 0; 1.0
//   "read.surfacecurve.mode"      integer -3..3; 0
//   "read.encoderegularity.angle" real >= 0 (radians); 0.01
//   "read.stdsameparameter.mode"  enumeration from 0: Off, On; 0
//   "write.precision.mode"        enumeration from -1: Least, Average,
//                                 Greatest, Session; 0 (Average)
//   "write.precision.val"         real >= 0; 0.0001
//   "write.surfacecurve.mode"     enumeration from 0: Off, On; 1 (On)
//
// The registry is not guarded against concurrent use: registration belongs
// to the initialisation of the packages.
#ifndef Interface_Static_HeaderFile
#define Interface_Static_HeaderFile

#include <Interface_TypedValue.hxx>

DEFINE_STANDARD_HANDLE(Interface_Static, Interface_TypedValue)

class Interface_Static : public Interface_TypedValue
{
public:
  // A parameter that is not registered (see Init).
  Standard_EXPORT Interface_Static(const Standard_CString    theFamily,
                                   const Standard_CString    theName,
                                   const Interface_ParamType theType = Interface_ParamText,
                                   const Standard_CString    theInit = "");

  Standard_CString Family() const noexcept { return myFamily.ToCString(); }

  Standard_EXPORT static Standard_Boolean Init(const Standard_CString   theFamily,
                                               const Standard_CString   theName,
                                               const Standard_Character theType,
                                               const Standard_CString   theInit = "");
  Standard_EXPORT static Standard_Boolean Init(const Standard_CString theFamily,
                                               const Standard_CString theName,
                                               const Standard_CString theType,
                                               const Standard_CString theInit = "");

  Standard_EXPORT static Handle(Interface_Static) Static(const Standard_CString theName);
  Standard_EXPORT static Standard_Boolean         IsPresent(const Standard_CString theName);

  Standard_EXPORT static Standard_CString CVal(const Standard_CString theName);
  Standard_EXPORT static Standard_Integer IVal(const Standard_CString theName);
  Standard_EXPORT static Standard_Real    RVal(const Standard_CString theName);

  Standard_EXPORT static Standard_Boolean SetCVal(const Standard_CString theName, const Standard_CString theValue);
  Standard_EXPORT static Standard_Boolean SetIVal(const Standard_CString theName, const Standard_Integer theValue);
  Standard_EXPORT static Standard_Boolean SetRVal(const Standard_CString theName, const Standard_Real theValue);

  Standard_EXPORT static void Standards();

  DEFINE_STANDARD_RTTI(Interface_Static)

private:
  // Applies a definition line; false when it is malformed.
  Standard_Boolean define(const Standard_CString theLine);

  TCollection_AsciiString myFamily;
  TCollection_AsciiString myPendingInit;
};

#endif
