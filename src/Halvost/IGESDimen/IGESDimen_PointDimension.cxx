#include <IGESDimen_PointDimension.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_PointDimension, IGESData_IGESEntity)

IGESDimen_PointDimension::IGESDimen_PointDimension() {}

void IGESDimen_PointDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                    const Handle(IGESDimen_LeaderArrow)& theLeader,
                                    const Handle(IGESData_IGESEntity)&   theGeom)
{
  myNote   = theNote;
  myLeader = theLeader;
  myGeom   = theGeom;
  InitTypeAndForm(220, 0);
}

Standard_Integer IGESDimen_PointDimension::GeomCase() const
{
  if (myGeom.IsNull())
    return 0;
  switch (myGeom->TypeNumber())
  {
  case 100: return 1;
  case 102: return 2;
  default: return 3;
  }
}

Handle(IGESGeom_CircularArc) IGESDimen_PointDimension::CircularArc() const
{
  return Handle(IGESGeom_CircularArc)::DownCast(myGeom);
}

Handle(IGESGeom_CompositeCurve) IGESDimen_PointDimension::CompositeCurve() const
{
  return Handle(IGESGeom_CompositeCurve)::DownCast(myGeom);
}
