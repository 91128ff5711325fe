/*
 * Builds restriction lines from boundary segments and thins out a line sequence by comparing (u,
 * v) boxes. AddRestrictionLines gives a line a polyline only when its segment has both ends;
 * RemoveDuplicates relies on that polyline for the box, and LineInsideRestrictionBox tests another
 * line's points against it, period shifts included. Both steps change the sequence in place: the
 * first also marks vertices of lines already there, the second may reorder lines, so indices held
 * by a caller do not survive it.
 */
#include <IntPatch_ImpPrmIntersection_RestrictionLines.hxx>

#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Precision.hxx>

#include <cmath>

namespace
{
// Compared with a product of unnormalised derivatives, so it is not an angle.
const Standard_Real theTolCrossing = 1.e-8;

void parametricUV(const IntSurf_PntOn2S& P, const Standard_Boolean Reversed, Standard_Real& U, Standard_Real& V)
{
  if (Reversed)
    P.ParametersOnS1(U, V);
  else
    P.ParametersOnS2(U, V);
}

// Calls theDo(line, index, vertex) on every vertex of the walking and
// restriction lines of slin.
template <class Do>
void forEachVertex(const IntPatch_SequenceOfLine& slin, const Standard_Integer theNbLines, Do theDo)
{
  // The line count is fixed by the caller, while VertexCount is read again on each turn. Lines of
  // other kinds are passed over.
  for (Standard_Integer l = 1; l <= theNbLines; ++l)
  {
    const Handle(IntPatch_Line)& aLine = slin.Value(l);
    if (aLine->Kind() == IntPatch_KindWalking)
    {
      const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(aLine);
      for (Standard_Integer k = 1; k <= aW->VertexCount(); ++k)
        theDo(*aW, k);
    }
    else if (aLine->Kind() == IntPatch_KindRestriction)
    {
      const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(aLine);
      for (Standard_Integer k = 1; k <= aR->VertexCount(); ++k)
        theDo(*aR, k);
    }
  }
}
} // namespace

void IntPatch_ImpPrmIntersection_RestrictionLines::AddRestrictionLines(
    const IntPatch_TheSOnBounds& solrst, const IntSurf_Quadric& Quad, const Handle(Adaptor3d_HSurface)& Surf1,
    const Handle(Adaptor3d_HSurface)& Surf2, const Standard_Boolean Reversed, const Standard_Real r1,
    IntPatch_SequenceOfLine& slin)
{
  const Handle(Adaptor3d_HSurface)& PSurf = Reversed ? Surf1 : Surf2;
  const Standard_Real               aConf2 = Precision::Confusion() * Precision::Confusion();

  // The point of the intersection at (uP, vP) of the parametric surface.
  auto pointAt = [&](const gp_Pnt& P, const gp_Pnt2d& UVp, IntSurf_PntOn2S& thePnt) {
    Standard_Real uq, vq;
    Quad.Parameters(P, uq, vq);
    if (Reversed)
      thePnt.SetValue(P, UVp.X(), UVp.Y(), uq, vq);
    else
      thePnt.SetValue(P, uq, vq, UVp.X(), UVp.Y());
  };

  for (Standard_Integer i = 1; i <= solrst.NbSegments(); ++i)
  {
    const IntPatch_TheSegmentOfTheSOnBounds& aSeg    = solrst.Segment(i);
    const Handle(Adaptor2d_HCurve2d)&        anArc   = aSeg.GetArc();
    const Standard_Boolean                   aHasF   = aSeg.HasFirstLimitPoint();
    const Standard_Boolean                   aHasL   = aSeg.HasLastLimitPoint();
    // The 0.0 for a missing end is a mere filler; each use of wF and wL below is guarded by aHasF
    // or aHasL.
    const Standard_Real                      wF      = aHasF ? aSeg.FirstLimitPoint().ArcParameter() : 0.0;
    const Standard_Real                      wL      = aHasL ? aSeg.LastLimitPoint().ArcParameter() : 0.0;

    // A segment reduced to a point.
    if (aHasF && aHasL)
    {
      // Coinciding ends alone do not prove a point, since a closed segment has them too. A third
      // point between them must also coincide: the weights add up to 1, so wF = 0 and wL = 10 give
      // the parameter 4.2265.
      const gp_Pnt& PF = aSeg.FirstLimitPoint().Point3d();
      if (PF.SquareDistance(aSeg.LastLimitPoint().Point3d()) < aConf2)
      {
        const gp_Pnt2d aMid = anArc->Value(0.57735 * wF + 0.42265 * wL);
        if (PF.SquareDistance(PSurf->Value(aMid.X(), aMid.Y())) < aConf2)
          continue;
      }
    }

    // The end vertices, and the crossing types decided by the last end.
    IntPatch_Point          aVtx[2];
    // Written anew for each end present, so an undecided last end leaves the line undecided even
    // if the first end had a clear crossing.
    Standard_Boolean        aDecided = Standard_False;
    IntSurf_TypeTrans       aT1 = IntSurf_Undecided, aT2 = IntSurf_Undecided;
    for (Standard_Integer e = 0; e < 2; ++e)
    {
      if (!(e == 0 ? aHasF : aHasL))
        continue;
      const IntPatch_ThePathPointOfTheSOnBounds& anEnd = e == 0 ? aSeg.FirstLimitPoint() : aSeg.LastLimitPoint();
      const Standard_Real                        w     = e == 0 ? wF : wL;
      IntPatch_Point&                            V     = aVtx[e];
      V.SetValue(anEnd.Point3d(), anEnd.PointTolerance(), Standard_False);
      gp_Pnt2d aUVp;
      gp_Vec2d aD2;
      anArc->D1(w, aUVp, aD2);
      IntSurf_PntOn2S aPnt;
      pointAt(anEnd.Point3d(), aUVp, aPnt);
      Standard_Real u1, v1, u2, v2;
      aPnt.Parameters(u1, v1, u2, v2);
      V.SetSurfaceParameters(u1, v1, u2, v2);
      V.SetLineParameter(w);
      if (!anEnd.IsNewPoint())
        V.SetVertex(Reversed, anEnd.GetVertex());
      const IntSurf_Transition t;
      V.SetArc(Reversed, anArc, w, t, t);

      gp_Pnt aP;
      gp_Vec d1u, d1v, d2u, d2v;
      PSurf->D1(aUVp.X(), aUVp.Y(), aP, d1u, d1v);
      // R, the 3D tangent of the arc, has to be formed here because d1u and d1v are reused for
      // Surf1 just below.
      const gp_Vec R = aD2.X() * d1u + aD2.Y() * d1v;
      Surf1->D1(u1, v1, aP, d1u, d1v);
      const gp_Vec N1 = d1u.Crossed(d1v);
      Surf2->D1(u2, v2, aP, d2u, d2v);
      const gp_Vec        N2 = d2u.Crossed(d2v);
      // The sign tells whether the arc runs along N2 x N1 or against it. With N1 = Z, N2 = Y and R
      // = X, J = 1, so the line goes Out on S1 and In on S2. Near-parallel normals bring J close
      // to 0 and decide nothing.
      const Standard_Real J  = R.Dot(N2.Crossed(N1));
      aDecided               = std::abs(J) > theTolCrossing;
      if (J > theTolCrossing)
      {
        aT1 = IntSurf_Out;
        aT2 = IntSurf_In;
      }
      else if (J < -theTolCrossing)
      {
        aT1 = IntSurf_In;
        aT2 = IntSurf_Out;
      }
    }

    Handle(IntPatch_RLine) aRLine =
        aDecided ? new IntPatch_RLine(Standard_False, aT1, aT2) : new IntPatch_RLine(Standard_False);
    if (Reversed)
      aRLine->SetArcOnS1(anArc);
    else
      aRLine->SetArcOnS2(anArc);
    if (aHasF)
    {
      aRLine->AddVertex(aVtx[0]);
      aRLine->SetFirstVertex(aRLine->VertexCount());
    }
    if (aHasL)
    {
      aRLine->AddVertex(aVtx[1]);
      aRLine->SetLastVertex(aRLine->VertexCount());
    }

    if (aHasF && aHasL)
    {
      Handle(IntSurf_LineOn2S) aPoly = new IntSurf_LineOn2S(Handle_NCollection_BaseAllocator());
      for (Standard_Integer k = 1; k <= 100; ++k)
      {
        // 100 points make 99 equal steps, so k = 1 falls on wF and k = 100 on wL.
        const Standard_Real w    = wF + (k - 1) * (wL - wF) / 99.0;
        const gp_Pnt2d      aUVp = anArc->Value(w);
        IntSurf_PntOn2S     aPnt;
        pointAt(PSurf->Value(aUVp.X(), aUVp.Y()), aUVp, aPnt);
        aPoly->Add(aPnt);
      }
      aRLine->SetCurve(aPoly);
    }

    // Ends shared with the lines already found.
    const Standard_Integer aNbLines = slin.Length();
    for (Standard_Integer e = 0; e < 2; ++e)
    {
      if (!(e == 0 ? aHasF : aHasL))
        continue;
      const gp_Pnt&       anEndP = aVtx[e].Point3d();
      const Standard_Real w      = e == 0 ? wF : wL;
      Standard_Boolean    aFirst = Standard_True;
      auto share = [&](auto& theLine, const Standard_Integer k) {
        IntPatch_Point V = theLine.VertexAt(k);
        if (V.Point3d().Distance(anEndP) > r1)
          return;
        // V is a copy. It goes back into the old line while it still holds that line's parameter,
        // and only then receives w for the new line; the other order would spoil the old line.
        V.SetMultiplePoint(Standard_True);
        theLine.Replace(k, V);
        V.SetLineParameter(w);
        aRLine->AddVertex(V);
        // Only the first shared vertex takes over the mark of first or last vertex; further ones
        // are added without moving it.
        if (aFirst)
        {
          if (e == 0)
            aRLine->SetFirstVertex(aRLine->VertexCount());
          else
            aRLine->SetLastVertex(aRLine->VertexCount());
          aFirst = Standard_False;
        }
      };
      forEachVertex(slin, aNbLines, share);
    }
    slin.Append(aRLine);
  }
}

Standard_Boolean IntPatch_ImpPrmIntersection_RestrictionLines::LineInsideRestrictionBox(
    const Bnd_Box2d& theBox, const Handle(IntPatch_PointLine)& theLine, const Standard_Real PU, const Standard_Real PV,
    const Standard_Boolean Reversed)
{
  // A zero period leaves just the unshifted try; with two periods there are nine. For PU = 6.28
  // and a box from u = 0 to 0.1, a point at u = 6.30 is found inside at 0.02. The shift is chosen
  // point by point.
  const Standard_Real aShiftsU[3] = {0.0, -PU, PU}, aShiftsV[3] = {0.0, -PV, PV};
  const Standard_Integer aNbU = PU == 0.0 ? 1 : 3, aNbV = PV == 0.0 ? 1 : 3;
  for (Standard_Integer k = 1; k <= theLine->PointCount(); ++k)
  {
    Standard_Real u, v;
    parametricUV(theLine->PointAt(k), Reversed, u, v);
    Standard_Boolean anIn = Standard_False;
    for (Standard_Integer iu = 0; iu < aNbU && !anIn; ++iu)
      for (Standard_Integer iv = 0; iv < aNbV && !anIn; ++iv)
        anIn = !theBox.IsOut(gp_Pnt2d(u + aShiftsU[iu], v + aShiftsV[iv]));
    if (!anIn)
      return Standard_False;
  }
  return Standard_True;
}

void IntPatch_ImpPrmIntersection_RestrictionLines::RemoveDuplicates(IntPatch_SequenceOfLine&          slin,
                                                                    const Handle(Adaptor3d_HSurface)& PSurf,
                                                                    const Standard_Real               r1,
                                                                    const Standard_Boolean            Reversed)
{
  const Standard_Real PU = PSurf->IsUPeriodic() ? PSurf->UPeriod() : 0.0;
  const Standard_Real PV = PSurf->IsVPeriodic() ? PSurf->VPeriod() : 0.0;
  // The parameter steps that correspond to the 3D distance r1 on PSurf.
  const Standard_Real ru = PSurf->UResolution(r1), rv = PSurf->VResolution(r1);

  // A restriction line without polyline has no box and is never removed.
  auto hasPolyline = [](const Handle(IntPatch_Line)& theLine) {
    return theLine->Kind() != IntPatch_KindRestriction || Handle(IntPatch_RLine)::DownCast(theLine)->HasCurve();
  };

  for (Standard_Integer i = 1; i <= slin.Length(); ++i)
  {
    Bnd_Box2d aBox;
    Standard_Boolean anEmpty = Standard_True;
    for (Standard_Integer j = i + 1; j <= slin.Length(); ++j)
    {
      const Standard_Boolean isRi = slin.Value(i)->Kind() == IntPatch_KindRestriction;
      const Standard_Boolean isRj = slin.Value(j)->Kind() == IntPatch_KindRestriction;
      if (!isRi && !isRj)
        continue;
      if (!isRi)
      {
        // The restriction line comes to position i.
        slin.Append(slin.Value(i));
        slin.SetValue(i, slin.Value(j));
        slin.Remove(j);
        --j;
        continue;
      }
      const Handle(IntPatch_RLine) aRi = Handle(IntPatch_RLine)::DownCast(slin.Value(i));
      // Without a polyline there is no box, so line i cannot remove anything.
      if (!aRi->HasCurve())
        break;
      // The box is built once for line i, at the first j that needs it.
      if (anEmpty)
      {
        anEmpty = Standard_False;
        for (Standard_Integer k = 1; k <= aRi->PointCount(); ++k)
        {
          Standard_Real u, v;
          parametricUV(aRi->PointAt(k), Reversed, u, v);
          aBox.Update(u, v);
        }
        Standard_Real umin, vmin, umax, vmax;
        aBox.Get(umin, vmin, umax, vmax);
        // An iso-parametric line stays within the resolution in one parameter. With ru = rv =
        // 0.01, spans of 0.5 and 0.002 are accepted, while 0.5 and 0.3 remove the line.
        if (umax - umin > ru && vmax - vmin > rv)
        {
          slin.Remove(i);
          // The next line has moved into place i, so the step back makes the outer loop look there
          // again.
          --i;
          break;
        }
        aBox.Update(umin - ru, vmin - rv, umax + ru, vmax + rv);
      }
      const Handle(IntPatch_PointLine) aLj = Handle(IntPatch_PointLine)::DownCast(slin.Value(j));
      // The polyline test comes first because the box test accepts a line without points. Lines
      // that are not point lines give a null handle and stay.
      if (!aLj.IsNull() && hasPolyline(aLj) && LineInsideRestrictionBox(aBox, aLj, PU, PV, Reversed))
      {
        slin.Remove(j);
        --j;
      }
    }
  }
}
