/*
 * Stores a node's coordinates with an optional displacement system, from which the system type and
 * the moved point are worked out at each call.
 */
#include <IGESAppli_Node.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_Node, IGESData_IGESEntity)

IGESAppli_Node::IGESAppli_Node()
    : myCoords(0.0, 0.0, 0.0)
{
}

void IGESAppli_Node::Init(const gp_XYZ& theCoords, const Handle(IGESGeom_TransformationMatrix)& theSystem)
{
  myCoords = theCoords;
  mySystem = theSystem;
  InitTypeAndForm(134, 0);
}

Handle(IGESData_TransfEntity) IGESAppli_Node::System() const { return mySystem; }

Standard_Integer IGESAppli_Node::SystemType() const
{
  // Form 10 gives 1 and form 12 gives 3, leaving 0 for a null system.
  return mySystem.IsNull() ? 0 : mySystem->FormNumber() - 9;
}

gp_Pnt IGESAppli_Node::TransformedNodalCoord() const
{
  // Transforms changes its argument, so a copy is moved.
  gp_XYZ aCoords = myCoords;
  if (!mySystem.IsNull())
    mySystem->Value().Transforms(aCoords);
  return gp_Pnt(aCoords);
}
