/*
 * Ties a surface to its bounding loops. Init tests only the lower bound of the loop array and then
 * stores; Loop reads back by position.
 */
#include <IGESSolid_Face.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Face, IGESData_IGESEntity)

IGESSolid_Face::IGESSolid_Face()
    : myHasOuterLoop(Standard_False)
{}

void IGESSolid_Face::Init(const Handle(IGESData_IGESEntity)&     theSurface,
                          const Standard_Boolean                 theOuterLoopFlag,
                          const Handle(IGESSolid_HArray1OfLoop)& theLoops)
{
  // An array running from 0 to 2 is refused here, before a field changes; a null array has no
  // lower bound to test and passes.
  if (!theLoops.IsNull() && theLoops->Lower() != 1)
    throw Standard_DimensionMismatch("IGESSolid_Face : Init");
  mySurface      = theSurface;
  myHasOuterLoop = theOuterLoopFlag;
  myLoops        = theLoops;
  InitTypeAndForm(510, 1);
}

Handle(IGESSolid_Loop) IGESSolid_Face::Loop(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myLoops, theIndex);
}
