/*
 * Builds a solid from one main shell and optional void shells, each void shell paired by position
 * with an orientation flag. Init checks that pairing before it stores; without an array, the void
 * accessors answer a null shell or false instead of raising.
 */
#include <IGESSolid_ManifoldSolid.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_ManifoldSolid, IGESData_IGESEntity)

IGESSolid_ManifoldSolid::IGESSolid_ManifoldSolid()
    : myOrientationFlag(Standard_False)
{}

void IGESSolid_ManifoldSolid::Init(const Handle(IGESSolid_Shell)&          theShell,
                                   const Standard_Boolean                  theShellFlag,
                                   const Handle(IGESSolid_HArray1OfShell)& theVoidShells,
                                   const Handle(TColStd_HArray1OfInteger)& theVoidShellFlags)
{
  // The void shells set the length: 2 shells need 2 flags, and a mismatch raises before a field
  // changes.
  if (!theVoidShells.IsNull()
      && !IGESSolid_ToolHelpers::IsParallel(theVoidShells->Length(), theVoidShells, theVoidShellFlags))
    throw Standard_DimensionError("IGESSolid_ManifoldSolid : Init");
  myShell            = theShell;
  myOrientationFlag  = theShellFlag;
  myVoidShells       = theVoidShells;
  myOrientVoidShells = theVoidShellFlags;
  InitTypeAndForm(186, 0);
}

Handle(IGESSolid_Shell) IGESSolid_ManifoldSolid::VoidShell(const Standard_Integer theIndex) const
{
  return myVoidShells.IsNull() ? Handle(IGESSolid_Shell)() : myVoidShells->Value(theIndex);
}

Standard_Boolean IGESSolid_ManifoldSolid::VoidOrientationFlag(const Standard_Integer theIndex) const
{
  // Flags are stored as integers and tested against 0, so 2 reads as true just like 1.
  return !myOrientVoidShells.IsNull() && myOrientVoidShells->Value(theIndex) != 0;
}
