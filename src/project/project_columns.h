#pragma once
// Column indexes of the project tables, in the order the table catalogue
// builds their columns. Named after the table they index.

// Wall stiffness sections.
namespace PileSectCol {
enum : int { FromNode, ToNode, Interpolate, Stiffness };
}

// Deflection and slope restraints.
namespace SoilLayerCol {
enum : int { Case, Node, Deflection, Slope };
}

// Lateral and rotational springs.
namespace SoilStrengthCol {
enum : int { Interpolate, FromNode, ToNode, LateralSpring, RotationalSpring };
}

// p-y modification factors.
namespace PYModCol {
enum : int { Depth, PMultiplier, YMultiplier };
}

// Sets of external p-y curves; Curve holds the set's PYCurve sub-table.
namespace PYCurvesCol {
enum : int { Node, Curve, PMultiplier, YMultiplier };
}

// The points of one external p-y curve.
namespace PYCurveCol {
enum : int { Deflection, Resistance };
}

// Distributed loads, short-term (DistLoad) and long-term (LongDist).
namespace DistLoadCol {
enum : int { Depth, Load };
}

// Concentrated loads on the wall.
namespace BoundCondCol {
enum : int { Interpolate, FromNode, ToNode, LateralLoad, Moment, AxialLoad };
}

// Soil layers, short-term (NewSoil) and long-term (LongSoil); Parameters
// holds the layer's parameter sub-table, one of the five below.
namespace SoilCol {
enum : int { Type, Depth, Parameters };
}

// Surcharge loads.
namespace SurchargeCol {
enum : int { LoadType, Magnitude, Distance, StripWidth };
}

// Moment-EI curves; Curve holds the curve's Rows sub-table.
namespace MEICurvesCol {
enum : int { FromNode, ToNode, Curve };
}

// The points of one moment-EI curve.
namespace RowsCol {
enum : int { Moment, Rigidity };
}

// Soil parameters by kind of soil, each in two rows: the top and the bottom
// of the layer.
namespace ClayCol {
enum : int { UnitWeight, Cohesion, E50, K };
}
namespace SandCol {
enum : int { UnitWeight, FrictionAngle, K };
}
namespace SiltCol {
enum : int { UnitWeight, FrictionAngle, Cohesion, E50, K };
}
namespace StrongRockCol {
enum : int { UnitWeight, Compressive };
}
namespace WeakRockCol {
enum : int { UnitWeight, Compressive, Krm, Modulus, RQD };
}
