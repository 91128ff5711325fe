/*
 * Holds the values of an orthographic view and answers, as a view kind entity, for exactly one
 * view: itself. Init fills in the parameters, while the matrix used by ViewMatrix comes from the
 * directory entry.
 */
#include <IGESDraw_View.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_View, IGESData_ViewKindEntity)

IGESDraw_View::IGESDraw_View()
    : myViewNumber(0),
      myScaleFactor(0.0)
{
}

void IGESDraw_View::Init(const Standard_Integer        theViewNum,
                         const Standard_Real           theScale,
                         const Handle(IGESGeom_Plane)& theLeft,
                         const Handle(IGESGeom_Plane)& theTop,
                         const Handle(IGESGeom_Plane)& theRight,
                         const Handle(IGESGeom_Plane)& theBottom,
                         const Handle(IGESGeom_Plane)& theBack,
                         const Handle(IGESGeom_Plane)& theFront)
{
  myViewNumber  = theViewNum;
  myScaleFactor = theScale;
  myLeft        = theLeft;
  myTop         = theTop;
  myRight       = theRight;
  myBottom      = theBottom;
  myBack        = theBack;
  myFront       = theFront;
  // Type and form are set with the values, so a view built in memory is identified without a
  // further call.
  InitTypeAndForm(410, 0);
}

Standard_Boolean IGESDraw_View::IsSingle() const { return Standard_True; }

Standard_Integer IGESDraw_View::NbViews() const { return 1; }

Handle(IGESData_ViewKindEntity) IGESDraw_View::ViewItem(const Standard_Integer) const
{
  // The handle needs a non-const pointer. It also counts references, so the view must already be
  // held by a handle: otherwise releasing this one would delete it.
  return Handle(IGESData_ViewKindEntity)(const_cast<IGESDraw_View*>(this));
}

Handle(IGESData_TransfEntity) IGESDraw_View::ViewMatrix() const { return Transf(); }

gp_XYZ IGESDraw_View::ModelToView(const gp_XYZ& theCoords) const
{
  // The scale factor is not applied: without a matrix, (1, 2, 3) comes back unchanged even at
  // scale 2.
  return IGESGeom_ToolHelpers::TransformedPoint(*this, theCoords);
}
