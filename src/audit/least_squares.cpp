/*
 * Fits a straight line through dose points, with a 95 % interval for the slope. fitLine returns as
 * soon as the points support nothing further: first nothing at all, then slope and intercept, then
 * the interval as well.
 */
#include "audit/least_squares.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace velaro::audit {

namespace {

double studentQuantile975(double degreesOfFreedom) {
  const boost::math::students_t t(degreesOfFreedom);
  return boost::math::quantile(boost::math::complement(t, 0.025));
}

}  // namespace

LineFit fitLine(const std::vector<DosePoint>& points) {
  const double n = double(points.size());
  if (points.size() < 2) return {};
  double meanX = 0, meanY = 0;
  for (const DosePoint& p : points) {
    meanX += p.amountMm / n;
    meanY += p.correctionDeg / n;
  }
  double sxx = 0, sxy = 0;
  for (const DosePoint& p : points) {
    sxx += (p.amountMm - meanX) * (p.amountMm - meanX);
    sxy += (p.amountMm - meanX) * (p.correctionDeg - meanY);
  }
  // Equal amounts leave no spread in x, and the slope would divide by zero.
  if (sxx <= 0) return {};
  LineFit fit{sxy / sxx, std::nullopt, meanY - sxy / sxx * meanX};
  // Two points leave n - 2 = 0 degrees of freedom, so no scatter can be estimated.
  if (points.size() < 3) return fit;
  double squaredResiduals = 0;
  for (const DosePoint& p : points) {
    const double r = p.correctionDeg - meanY - *fit.slope * (p.amountMm - meanX);
    squaredResiduals += r * r;
  }
  const double standardError = std::sqrt(squaredResiduals / (n - 2) / sxx);
  const double halfWidth = studentQuantile975(n - 2) * standardError;
  fit.slopeInterval = Interval{*fit.slope - halfWidth, *fit.slope + halfWidth};
  return fit;
}

}  // namespace velaro::audit
