/*
 * Particle swarm search over a box, with the swarm itself held in the caller's pool. Perform first
 * gives unseeded particles a position and a value, then moves the particles one after another,
 * each pulled towards its own best point and the swarm's. A BestDistance of RealLast() marks a
 * particle that has never been evaluated; it takes no part in the moves. Results are written back
 * into the pool as the run goes on, so a later Perform on the same pool continues from the best
 * points found.
 */
#include <math_PSO.hxx>

#include <cmath>
#include <cstdint>

namespace
{
// A small generator of uniform reals in [0, 1), local to one run.
class UniformRandom
{
public:
  // The seed must not be zero: the shifts would keep the state at zero and Next would answer 0
  // each time.
  explicit UniformRandom(const std::uint64_t theSeed) : myState(theSeed) {}
  Standard_Real Next()
  {
    // xorshift64*
    myState ^= myState >> 12;
    myState ^= myState << 25;
    myState ^= myState >> 27;
    // The product wraps modulo 2^64; its top 53 bits, divided by 2^53, give at most 1 - 2^-53, so
    // 1 is never returned.
    return static_cast<Standard_Real>((myState * 2685821657736338717ULL) >> 11) * (1.0 / 9007199254740992.0);
  }

private:
  std::uint64_t myState;
};

const Standard_Real THE_INERTIA    = 0.72984;
const Standard_Real THE_ATTRACTION = 1.49617;
} // namespace

// The function is held by address and must outlive the calls to Perform.
math_PSO::math_PSO(math_MultipleVarFunction& theFunc, const math_Vector& theLowBorder,
                   const math_Vector& theUppBorder, const math_Vector& theSteps, const Standard_Integer,
                   const Standard_Integer)
    : myFunc(&theFunc),
      myLowBorder(1, theLowBorder.Length()),
      myUppBorder(1, theLowBorder.Length()),
      mySteps(1, theLowBorder.Length())
{
  if (theUppBorder.Length() != theLowBorder.Length() || theSteps.Length() != theLowBorder.Length())
    Standard_DimensionError::Raise(" ");
  for (Standard_Integer i = 0; i < theLowBorder.Length(); ++i)
  {
    // Borders given in reverse order are accepted: 5 and 2 become the side [2, 5].
    myLowBorder.ChangeData()[i] = std::fmin(theLowBorder.Data()[i], theUppBorder.Data()[i]);
    myUppBorder.ChangeData()[i] = std::fmax(theLowBorder.Data()[i], theUppBorder.Data()[i]);
    mySteps.ChangeData()[i]     = std::fabs(theSteps.Data()[i]);
  }
}

void math_PSO::Perform(math_PSOParticlesPool& theParticles, const Standard_Integer theNbParticles,
                       Standard_Real& theValue, math_Vector& theOutPnt, const Standard_Integer theNbIter)
{
  const Standard_Integer n = myLowBorder.Length();
  if (theParticles.Dimension() != n || theOutPnt.Length() != n)
    Standard_DimensionError::Raise(" ");
  // A count above the pool size is cut to it; a count of 0 or less leaves no best particle, and
  // the middle of the box is returned.
  const Standard_Integer aNbParticles =
    theNbParticles < theParticles.NbParticles() ? theNbParticles : theParticles.NbParticles();
  const Standard_Real* aLo = myLowBorder.Data();
  const Standard_Real* aHi = myUppBorder.Data();
  math_Vector          aX(1, n);
  UniformRandom        aRandom(0x9E3779B97F4A7C15ULL);

  // On failure or a value that is not finite, theF is left as it was, so callers store nothing
  // from a bad point.
  auto evaluate = [&](const Standard_Real* thePos, Standard_Real& theF) {
    for (Standard_Integer k = 0; k < n; ++k)
      aX.ChangeData()[k] = thePos[k];
    Standard_Real aF = 0.0;
    if (!myFunc->Value(aX, aF) || !std::isfinite(aF))
      return Standard_False;
    theF = aF;
    return Standard_True;
  };

  // Unseeded particles start at random in the box; all get random velocities.
  math_PSOParticle* aBest = nullptr;
  for (Standard_Integer i = 1; i <= aNbParticles; ++i)
  {
    math_PSOParticle* aP = theParticles.GetParticle(i);
    // A seeded particle skips the evaluation, so its BestPosition must be filled in along with
    // BestDistance: the moves below read both.
    if (!(aP->BestDistance < RealLast()))
    {
      for (Standard_Integer k = 0; k < n; ++k)
        aP->Position[k] = aLo[k] + aRandom.Next() * (aHi[k] - aLo[k]);
      Standard_Real aF = RealLast();
      if (evaluate(aP->Position, aF))
      {
        aP->Distance     = aF;
        aP->BestDistance = aF;
        for (Standard_Integer k = 0; k < n; ++k)
          aP->BestPosition[k] = aP->Position[k];
      }
    }
    // Each component lies between minus and plus its step: a draw of 0.75 with step 2 gives 1.
    for (Standard_Integer k = 0; k < n; ++k)
      aP->Velocity[k] = (2.0 * aRandom.Next() - 1.0) * mySteps.Data()[k];
    if (aP->BestDistance < RealLast() && (aBest == nullptr || aP->BestDistance < aBest->BestDistance))
      aBest = aP;
  }

  for (Standard_Integer anIter = 0; anIter < theNbIter && aBest != nullptr; ++anIter)
  {
    for (Standard_Integer i = 1; i <= aNbParticles; ++i)
    {
      math_PSOParticle* aP = theParticles.GetParticle(i);
      if (!(aP->BestDistance < RealLast()))
        continue; // never evaluated: it has no best position to be drawn to
      for (Standard_Integer k = 0; k < n; ++k)
      {
        const Standard_Real aVMax = 0.5 * (aHi[k] - aLo[k]);
        Standard_Real       aV    = THE_INERTIA * aP->Velocity[k]
                           + THE_ATTRACTION * aRandom.Next() * (aP->BestPosition[k] - aP->Position[k])
                           + THE_ATTRACTION * aRandom.Next() * (aBest->BestPosition[k] - aP->Position[k]);
        // The limit is applied before the move. In a box side [0, 10] it is 5; a particle at 9
        // with velocity 4 would reach 13, so it is put at 10 and its velocity becomes -2.
        aV                     = std::fmin(aVMax, std::fmax(-aVMax, aV));
        Standard_Real aPos     = aP->Position[k] + aV;
        if (aPos < aLo[k])
        {
          aPos = aLo[k];
          aV   = -0.5 * aV;
        }
        else if (aPos > aHi[k])
        {
          aPos = aHi[k];
          aV   = -0.5 * aV;
        }
        aP->Position[k] = aPos;
        aP->Velocity[k] = aV;
      }
      Standard_Real aF = 0.0;
      if (!evaluate(aP->Position, aF))
        continue;
      aP->Distance = aF;
      if (aF < aP->BestDistance)
      {
        aP->BestDistance = aF;
        for (Standard_Integer k = 0; k < n; ++k)
          aP->BestPosition[k] = aP->Position[k];
        // aBest changes at once, so the particles that follow in the same iteration are already
        // drawn to the new point. If the leader itself improves, the test is false and aBest
        // already points to the new values.
        if (aF < aBest->BestDistance)
          aBest = aP;
      }
    }
  }

  Standard_Real* anOut = theOutPnt.ChangeData();
  if (aBest == nullptr)
  {
    theValue = RealLast();
    for (Standard_Integer k = 0; k < n; ++k)
      anOut[k] = 0.5 * (aLo[k] + aHi[k]);
    return;
  }
  theValue = aBest->BestDistance;
  // Positions computed by the moves are already inside; the clamp matters for a best position
  // seeded outside the box.
  for (Standard_Integer k = 0; k < n; ++k)
    anOut[k] = std::fmin(aHi[k], std::fmax(aLo[k], aBest->BestPosition[k]));
}
