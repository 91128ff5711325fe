/*
 * Keeps a drawing whose views each have an origin and a turning angle, and maps view points onto
 * the sheet. Init accepts views only with origins and angles of the same length and lower bound,
 * so one index serves the three lists. ViewToDrawing combines them with the view's scale, while
 * unit and size come from shared helpers.
 */
#include <IGESDraw_DrawingWithRotation.hxx>

#include <IGESDraw_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESDraw_DrawingWithRotation, IGESData_IGESEntity)

IGESDraw_DrawingWithRotation::IGESDraw_DrawingWithRotation() {}

void IGESDraw_DrawingWithRotation::Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                            const Handle(TColgp_HArray1OfXY)&               theOrigins,
                            const Handle(TColStd_HArray1OfReal)&            theAngles,
                            const Handle(IGESData_HArray1OfIGESEntity)&     theAnnotations)
{
  // Both null tests precede the calls on origins and angles, since the conditions are evaluated
  // from left to right and stop at the first true one. Two views with two origins but one angle
  // throw.
  if (!theViews.IsNull()
      && (theOrigins.IsNull() || theAngles.IsNull() || theViews->Lower() != 1 || theOrigins->Lower() != 1
          || theOrigins->Length() != theViews->Length() || theAngles->Lower() != 1
          || theAngles->Length() != theViews->Length()))
    throw Standard_DimensionMismatch("IGESDraw_DrawingWithRotation : Init");
  if (!theAnnotations.IsNull() && theAnnotations->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDraw_DrawingWithRotation : Init");
  myViews       = theViews;
  myOrigins     = theOrigins;
  myAngles      = theAngles;
  myAnnotations = theAnnotations;
  // The form number 1 is what sets this entity apart from the plain drawing, which has type 404 as
  // well.
  InitTypeAndForm(404, 1);
}

Standard_Integer IGESDraw_DrawingWithRotation::NbViews() const { return myViews.IsNull() ? 0 : myViews->Length(); }

Handle(IGESData_ViewKindEntity) IGESDraw_DrawingWithRotation::ViewItem(const Standard_Integer theIndex) const
{
  return myViews->Value(theIndex);
}

gp_Pnt2d IGESDraw_DrawingWithRotation::ViewOrigin(const Standard_Integer theIndex) const
{
  return gp_Pnt2d(myOrigins->Value(theIndex));
}

Standard_Real IGESDraw_DrawingWithRotation::OrientationAngle(const Standard_Integer theIndex) const
{
  // In radians, the unit std::cos and std::sin expect in ViewToDrawing, so no conversion is made
  // there.
  return myAngles->Value(theIndex);
}

Standard_Integer IGESDraw_DrawingWithRotation::NbAnnotations() const
{
  return myAnnotations.IsNull() ? 0 : myAnnotations->Length();
}

Handle(IGESData_IGESEntity) IGESDraw_DrawingWithRotation::Annotation(const Standard_Integer theIndex) const
{
  return myAnnotations->Value(theIndex);
}

gp_XY IGESDraw_DrawingWithRotation::ViewToDrawing(const Standard_Integer theIndex, const gp_XYZ& theViewPoint) const
{
  const gp_XY         anOrigin = myOrigins->Value(theIndex);
  const Standard_Real aScale   = IGESDraw_ToolHelpers::ViewScale(myViews->Value(theIndex));
  // The angle is read even when the scale is 0, so theIndex must be valid in all three lists
  // whatever the kind of view.
  const Standard_Real aCos     = std::cos(myAngles->Value(theIndex));
  const Standard_Real aSin     = std::sin(myAngles->Value(theIndex));
  const Standard_Real aX       = theViewPoint.X();
  const Standard_Real aY       = theViewPoint.Y();
  // The point is turned and scaled before the origin is added, so the turn is about the view's own
  // origin, anticlockwise for a positive angle. With origin (10, 20), scale 2 and a quarter turn,
  // (3, 1) becomes (-1, 3), then (-2, 6), and lands at (8, 26).
  return gp_XY(anOrigin.X() + aScale * (aX * aCos - aY * aSin), anOrigin.Y() + aScale * (aX * aSin + aY * aCos));
}

Standard_Boolean IGESDraw_DrawingWithRotation::DrawingUnit(Standard_Real& theValue) const
{
  return IGESDraw_ToolHelpers::DrawingUnit(*this, theValue);
}

Standard_Boolean IGESDraw_DrawingWithRotation::DrawingSize(Standard_Real& theX, Standard_Real& theY) const
{
  return IGESDraw_ToolHelpers::DrawingSize(*this, theX, theY);
}
