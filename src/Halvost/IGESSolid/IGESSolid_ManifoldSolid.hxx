// Manifold solid (type 186, form 0): an outer shell with its orientation
// flag (false: reversed against the underlying surfaces) and any number of
// void shells, each with its own flag (non-zero: its own orientation).
#ifndef IGESSolid_ManifoldSolid_HeaderFile
#define IGESSolid_ManifoldSolid_HeaderFile

#include <IGESSolid_HArray1OfShell.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_ManifoldSolid, IGESData_IGESEntity)

class IGESSolid_ManifoldSolid : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_ManifoldSolid();

  // Stores the four (arrays shared, not copied; the flag array also when
  // the void shells are null); sets type 186, form 0.  With void shells,
  // raises Standard_DimensionError "IGESSolid_ManifoldSolid : Init", the
  // entity unchanged, unless both void arrays start at 1 with the same
  // length.  The outer shell may be null.
  Standard_EXPORT void Init(const Handle(IGESSolid_Shell)&          theShell,
                            const Standard_Boolean                  theShellFlag,
                            const Handle(IGESSolid_HArray1OfShell)& theVoidShells,
                            const Handle(TColStd_HArray1OfInteger)& theVoidShellFlags);

  const Handle(IGESSolid_Shell)& Shell() const noexcept { return myShell; }
  Standard_Boolean               OrientationFlag() const noexcept { return myOrientationFlag; }
  // 0 without void shells (whatever flags were stored).
  Standard_Integer NbVoidShells() const noexcept { return myVoidShells.IsNull() ? 0 : myVoidShells->Length(); }
  // Null without void shells, else void shell theIndex
  // (Standard_OutOfRange outside the array).
  Standard_EXPORT Handle(IGESSolid_Shell) VoidShell(const Standard_Integer theIndex) const;
  // False without flag array, else whether flag theIndex is not 0
  // (Standard_OutOfRange outside the array).
  Standard_EXPORT Standard_Boolean VoidOrientationFlag(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_ManifoldSolid)

private:
  Handle(IGESSolid_Shell)          myShell;
  Standard_Boolean                 myOrientationFlag;
  Handle(IGESSolid_HArray1OfShell) myVoidShells;
  Handle(TColStd_HArray1OfInteger) myOrientVoidShells;
};

#endif
