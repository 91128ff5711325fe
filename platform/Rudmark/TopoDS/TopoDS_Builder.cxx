/*
 * Creates empty containers and edits the sub-shape list of a TShape. The Make methods go through
 * MakeShape, which puts a fresh TShape under the caller's shape. Add and Remove convert the child
 * to the parent's frame with storedForm, then change the list on the shared TShape, so other
 * shapes on that TShape see the change too.
 */
#include <TopoDS_Builder.hxx>

#include <Standard_ConstructionError.hxx>
#include <TopoDS_TCompSolid.hxx>
#include <TopoDS_TCompound.hxx>
#include <TopoDS_TShell.hxx>
#include <TopoDS_TSolid.hxx>
#include <TopoDS_TWire.hxx>

#include <algorithm>

namespace
{
Standard_Boolean canHold(const TopAbs_ShapeEnum theParent, const TopAbs_ShapeEnum theChild)
{
  switch (theParent)
  {
    case TopAbs_COMPOUND: return Standard_True;
    case TopAbs_COMPSOLID: return theChild == TopAbs_SOLID;
    case TopAbs_SOLID: return theChild == TopAbs_SHELL || theChild == TopAbs_EDGE || theChild == TopAbs_VERTEX;
    case TopAbs_SHELL: return theChild == TopAbs_FACE;
    case TopAbs_FACE: return theChild == TopAbs_WIRE || theChild == TopAbs_VERTEX;
    case TopAbs_WIRE: return theChild == TopAbs_EDGE || theChild == TopAbs_VERTEX;
    case TopAbs_EDGE: return theChild == TopAbs_VERTEX;
    // Vertices end up here: they hold nothing.
    default: return Standard_False;
  }
}

// theC as theS stores it.
TopoDS_Shape storedForm(const TopoDS_Shape& theS, const TopoDS_Shape& theC)
{
  TopoDS_Shape aC(theC);
  // With theS moved by 10 along X and theC by 15, the stored location is a move by 5; iteration
  // then gives 10 + 5 = 15 back.
  if (!theS.Location().IsIdentity())
    aC.Location(theC.Location().Predivided(theS.Location()));
  // Reversing here cancels the reversal that iterating a reversed parent applies.
  if (theS.Orientation() == TopAbs_REVERSED)
    aC.Reverse();
  return aC;
}
} // namespace

void TopoDS_Builder::MakeShape(TopoDS_Shape& theS, const Handle(TopoDS_TShape)& theT) const
{
  theS.TShape(theT);
  theS.Location(TopLoc_Location());
  // Needed because a default shape is EXTERNAL, and a reused one keeps its former orientation.
  theS.Orientation(TopAbs_FORWARD);
}

void TopoDS_Builder::MakeWire(TopoDS_Wire& theW) const
{
  MakeShape(theW, new TopoDS_TWire());
}

void TopoDS_Builder::MakeShell(TopoDS_Shell& theS) const
{
  MakeShape(theS, new TopoDS_TShell());
}

void TopoDS_Builder::MakeSolid(TopoDS_Solid& theS) const
{
  MakeShape(theS, new TopoDS_TSolid());
}

void TopoDS_Builder::MakeCompSolid(TopoDS_CompSolid& theC) const
{
  MakeShape(theC, new TopoDS_TCompSolid());
}

void TopoDS_Builder::MakeCompound(TopoDS_Compound& theC) const
{
  MakeShape(theC, new TopoDS_TCompound());
}

void TopoDS_Builder::Add(TopoDS_Shape& theS, const TopoDS_Shape& theC) const
{
  if (theS.IsNull() || theC.IsNull())
    Standard_NullObject::Raise("TopoDS_Builder::Add");
  if (!canHold(theS.ShapeType(), theC.ShapeType()))
    Standard_ConstructionError::Raise("TopoDS_Builder::Add");
  theS.TShape()->ChangeSubShapes().push_back(storedForm(theS, theC));
  // Setting Modified also clears the Checked flag.
  theS.TShape()->Modified(Standard_True);
}

void TopoDS_Builder::Remove(TopoDS_Shape& theS, const TopoDS_Shape& theC) const
{
  // Unlike Add, a null argument is ignored without an error.
  if (theS.IsNull() || theC.IsNull())
    return;
  std::vector<TopoDS_Shape>& aSubs = theS.TShape()->ChangeSubShapes();
  // A match needs the same TShape, location and orientation, so theS must be placed and oriented
  // as it was when theC was added.
  const TopoDS_Shape         aC    = storedForm(theS, theC);
  const auto                 anIt  = std::find(aSubs.begin(), aSubs.end(), aC);
  if (anIt != aSubs.end())
  {
    aSubs.erase(anIt);
    theS.TShape()->Modified(Standard_True);
  }
}
