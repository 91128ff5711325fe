#ifndef IntWalk_StatusDeflection_HeaderFile
#define IntWalk_StatusDeflection_HeaderFile
// The verdict on a step of the walking.
enum IntWalk_StatusDeflection
{
  IntWalk_StepTooLarge,        // the steps were reduced, the point is rejected
  IntWalk_PointsConfused,      // the new point repeats the previous one in 3D
  IntWalk_StopAtPreviousPoint, // no progress is possible from the previous point
  IntWalk_StopAtPoint,         // the march stops at the new point
  IntWalk_StepOK               // the point is accepted
};
#endif
