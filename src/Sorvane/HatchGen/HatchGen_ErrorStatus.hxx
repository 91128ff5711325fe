// The status of a hatching after trimming and domain computation.
#ifndef HatchGen_ErrorStatus_HeaderFile
#define HatchGen_ErrorStatus_HeaderFile

enum HatchGen_ErrorStatus
{
  HatchGen_NoProblem,            // every step succeeded
  HatchGen_TrimFailure,          // the intersection with some element failed
  HatchGen_TransitionFailure,    // the states at some point were not settled
  HatchGen_IncoherentParity,     // the states along the hatching contradict each other
  HatchGen_IncompatibleStates    // a point carries a pair of states no rule accepts
};

#endif
