/*
 * Builds a torus surface from two unit arcs, one around the axis and one around the tube, with
 * circle applying the major and minor radii to the second before sweep combines them. Whole
 * directions use PeriodicCircle and limited ones a clamped arc.
 */
#include <Convert_TorusToBSplineSurface.hxx>

#include <Convert_UnitArc.hxx>

Convert_TorusToBSplineSurface::Convert_TorusToBSplineSurface(const gp_Torus& theTorus)
{
  sweep(theTorus.Position(), Convert_UnitArc::PeriodicCircle(),
        circle(Convert_UnitArc::PeriodicCircle(), theTorus.MajorRadius(), theTorus.MinorRadius()));
}

Convert_TorusToBSplineSurface::Convert_TorusToBSplineSurface(const gp_Torus& theTorus, const Standard_Real theParam1,
                                                             const Standard_Real    theParam2,
                                                             const Standard_Boolean theUTrim)
{
  // Only the limited direction loses its periodic form. A quarter turn, for example, gives 0.75
  // rounded up to one span: three poles, the middle one weighted cos(pi / 4), about 0.707.
  if (theUTrim)
    sweep(theTorus.Position(), Convert_UnitArc(Convert_TgtThetaOver2, theParam1, theParam2),
          circle(Convert_UnitArc::PeriodicCircle(), theTorus.MajorRadius(), theTorus.MinorRadius()));
  else
    sweep(theTorus.Position(), Convert_UnitArc::PeriodicCircle(),
          circle(Convert_UnitArc(Convert_TgtThetaOver2, theParam1, theParam2), theTorus.MajorRadius(),
                 theTorus.MinorRadius()));
}

Convert_TorusToBSplineSurface::Convert_TorusToBSplineSurface(const gp_Torus& theTorus, const Standard_Real theU1,
                                                             const Standard_Real theU2, const Standard_Real theV1,
                                                             const Standard_Real theV2)
{
  // Neither direction is periodic here, even when a range covers 2 pi.
  sweep(theTorus.Position(), Convert_UnitArc(Convert_TgtThetaOver2, theU1, theU2),
        circle(Convert_UnitArc(Convert_TgtThetaOver2, theV1, theV2), theTorus.MajorRadius(),
               theTorus.MinorRadius()));
}
