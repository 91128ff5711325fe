/*
 * Makes parabolas held by handle. Focal lengths are tested here, a directrix with a focus is
 * turned into a gp_Parab2d without a status test, and an apex with a focus goes through
 * gce_MakeParab2d, whose status is copied.
 */
#include <GCE2d_MakeParabola.hxx>

#include <gce_MakeParab2d.hxx>

GCE2d_MakeParabola::GCE2d_MakeParabola(const gp_Parab2d& thePrb)
{
  SetResult(new Geom2d_Parabola(thePrb));
}

GCE2d_MakeParabola::GCE2d_MakeParabola(const gp_Ax22d& theAxis, const Standard_Real theFocal)
{
  // Reports a negative focal length as a status before the Geom2d_Parabola constructor can raise
  // on it; zero passes.
  if (theFocal < 0.0)
  {
    TheError = gce_FocalBelowZero;
    return;
  }
  SetResult(new Geom2d_Parabola(theAxis, theFocal));
}

GCE2d_MakeParabola::GCE2d_MakeParabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                                       const Standard_Boolean theSense)
{
  if (theFocal < 0.0)
  {
    TheError = gce_FocalBelowZero;
    return;
  }
  SetResult(new Geom2d_Parabola(theMirrorAxis, theFocal, theSense));
}

GCE2d_MakeParabola::GCE2d_MakeParabola(const gp_Ax22d& theD, const gp_Pnt2d& theF)
{
  SetResult(new Geom2d_Parabola(gp_Parab2d(theD, theF)));
}

GCE2d_MakeParabola::GCE2d_MakeParabola(const gp_Ax2d& theD, const gp_Pnt2d& theF, const Standard_Boolean theSense)
{
  SetResult(new Geom2d_Parabola(gp_Parab2d(theD, theF, theSense)));
}

GCE2d_MakeParabola::GCE2d_MakeParabola(const gp_Pnt2d& theS1, const gp_Pnt2d& theCenter)
{
  // The focal length is the distance between the points: focus (2, 0) and apex (0, 0) give 2.
  const gce_MakeParab2d aMaker(theS1, theCenter, Standard_True);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Parabola(aMaker.Value()));
}
