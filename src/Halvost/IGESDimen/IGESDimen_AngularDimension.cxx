/*
 * Holds the parts of an angular dimension (IGES type 202, form 0): note, witness lines, vertex,
 * radius and leaders. Init replaces them all at once, without testing them.
 */
#include <IGESDimen_AngularDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_AngularDimension, IGESData_IGESEntity)

IGESDimen_AngularDimension::IGESDimen_AngularDimension() : myVertex(0.0, 0.0) {}

void IGESDimen_AngularDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                      const Handle(IGESDimen_WitnessLine)& theFirstWitness,
                                      const Handle(IGESDimen_WitnessLine)& theSecondWitness,
                                      const gp_XY&                         theVertex,
                                      const Standard_Real                  theRadius,
                                      const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                                      const Handle(IGESDimen_LeaderArrow)& theSecondLeader)
{
  // The entities are held by handle and stay shared with the caller; a null handle is stored as it
  // is.
  myNote          = theNote;
  myFirstWitness  = theFirstWitness;
  mySecondWitness = theSecondWitness;
  myVertex        = theVertex;
  myRadius        = theRadius;
  myFirstLeader   = theFirstLeader;
  mySecondLeader  = theSecondLeader;
  InitTypeAndForm(202, 0);
}

gp_Pnt2d IGESDimen_AngularDimension::TransformedVertex() const
{
  // The vertex is planar, so it is transformed as a point with Z = 0, and the Z of the result is
  // dropped.
  const gp_XYZ aP = IGESDimen_ToolSupport::Transformed(*this, gp_XYZ(myVertex.X(), myVertex.Y(), 0.0));
  return gp_Pnt2d(aP.X(), aP.Y());
}
